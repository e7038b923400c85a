#include "scenes/demos.h"

#include "scenes/differences_demo.h"
#include "shell/demo_player.h"

std::vector<DemoEntry> Demos() {
    return {DifferencesDemo()};
}
