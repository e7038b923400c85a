/*
 * Mirroring is read from the current language at each call, and a grid is given the value of that
 * moment.
 */
#include "shell/reading_direction.h"

#include "engine/core/runtime.h"
#include "engine/ui/grid_layout.h"
#include "localization/language_manager.h"

bool ScreensMirror() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime && IsRightToLeft(LanguageManager::Of(*runtime).currentLanguage());
}

void FillInReadingOrder(engine::GridLayout& grid) {
    grid.fillFromRight = ScreensMirror();
}
