#include "scenes/demos.h"

#include "shell/demo_player.h"

std::vector<DemoEntry> Demos() {
    return {};
}
