/*
 * Gathers the demo entries into a new list on each call; ValidateAppOptions names them in this
 * order for an unknown demo.
 */
#include "scenes/demos.h"

#include "scenes/differences_demo.h"
#include "scenes/grownups_demo.h"
#include "scenes/memory_demo.h"
#include "scenes/paint_demo.h"
#include "scenes/puzzle_demo.h"
#include "shell/demo_player.h"

std::vector<DemoEntry> Demos() {
    return {DifferencesDemo(),  PuzzleDemo(),        MemoryDemo(),  PaintDemo(),
            PaintOptionsDemo(), PaintSaveLoopDemo(), GrownUpsDemo()};
}
