/*
 * Keeps a grown-up's fixed count in the preferences and adapts an options screen to it. Zero
 * stands for no fixed count, both when reading and when writing.
 */
#include "games/fixed_count.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "prefs/app_prefs.h"
#include "shell/grid_fit.h"
#include "shell/ui_build.h"

std::optional<int> FixedCount(engine::Runtime& runtime, const char* key,
                              const std::function<bool(int)>& offered) {
    AppPrefs& prefs = AppPrefs::Of(runtime);
    if (!prefs.HasKey(key)) return std::nullopt;
    const int stored = prefs.GetInt(key, 0);
    if (stored == 0) return std::nullopt;
    // The caller's test decides, so a number stored earlier is ignored once the game no longer
    // offers it.
    if (offered(stored)) return stored;
    engine::LogWarning(std::string("\"") + key + "\" holds " + std::to_string(stored) +
                       ", not a count the game offers; the child chooses.");
    return std::nullopt;
}

// Clearing stores 0 and leaves the key in place.
void SetFixedCount(engine::Runtime& runtime, const char* key, std::optional<int> count) {
    AppPrefs::Of(runtime).SetInt(key, count.value_or(0));
}

void HideCountChoice(engine::SceneObject& screen, const char* row, const char* pictures) {
    engine::SceneObject* counts = screen.Find(row);
    engine::SceneObject* grid = screen.Find(pictures);
    // Both must be found before anything changes, otherwise the row could vanish without the grid
    // growing.
    if (!counts || !grid) return;
    counts->SetActive(false);
    // The grid fits itself into its area; its bottom comes down to the edge's margin.
    if (auto* fit = grid->GetBehaviour<GridFit>()) fit->SetBottomMargin(ui::look::kEdge);
}
