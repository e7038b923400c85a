/*
 * Builds the list of playable demos by calling the factory of each one, giving the caller a new
 * vector every time.
 */
#include "autoplay/demos.h"

#include "autoplay/demo_player.h"
#include "autoplay/differences_demo.h"
#include "autoplay/grownups_demo.h"
#include "autoplay/memory_demo.h"
#include "autoplay/paint_demo.h"
#include "autoplay/puzzle_demo.h"

std::vector<DemoEntry> Demos() {
    return {DifferencesDemo(),  PuzzleDemo(),        MemoryDemo(),         PaintDemo(),
            PaintOptionsDemo(), PaintSaveLoopDemo(), PaintPauseLoopDemo(), GrownUpsDemo()};
}
