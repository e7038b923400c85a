#pragma once
// Whether the screens being built mirror: in a right-to-left language the back button and the
// titles' corners swap sides and grids fill from the right. Pictures, the puzzle, the paint
// sheet and the gate's keypad keep their way round.
namespace engine {
class GridLayout;
}

// The running app's current language runs right to left (false outside a running app).
bool ScreensMirror();
// A grid of choices fills from the right when the screens mirror.
void FillInReadingOrder(engine::GridLayout& grid);
