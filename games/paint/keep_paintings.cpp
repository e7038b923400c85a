/*
 * Stores the switch as an integer preference; an unset key counts as on.
 */
#include "games/paint/keep_paintings.h"

#include "prefs/app_prefs.h"

bool KeepsPaintings(engine::Runtime& runtime) {
    return AppPrefs::Of(runtime).GetInt(kKeepPaintingsKey, 1) != 0;
}

void SetKeepsPaintings(engine::Runtime& runtime, bool keep) {
    AppPrefs::Of(runtime).SetInt(kKeepPaintingsKey, keep ? 1 : 0);
}
