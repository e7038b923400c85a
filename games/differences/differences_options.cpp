/*
 * Fills the options screen with the pack's pictures through the addPictures callback, when one is
 * set, and switches to the home music.
 */
#include "games/differences/differences_options.h"

#include "audio/bgm.h"
#include "games/differences/difference_count.h"
#include "games/fixed_count.h"
#include "shell/analytics_controller.h"

void DifferencesOptions::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    if (addPictures) addPictures(*this, args.pack);
    // A fixed count overrides the pack's own choice, so the child's buttons would change nothing
    // while one is set.
    if (FixedDifferenceCount(runtime())) HideCountChoice(object(), "Counts", "Pictures");
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Home);
}

void DifferencesOptions::OnDestroyed() {
    // Logged even when Init never ran.
    AnalyticsController::Of(runtime()).LogEvent("game_errors_options",
                                                {{"current_pack", args.pack.id()}});
    BasicScreen::OnDestroyed();
}
