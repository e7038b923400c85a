/*
 * Prepares the choice of a board: starts the home music and hides the layouts that the pack has
 * too few pictures for. On destruction it reports whether a decoration was touched.
 */
#include "games/memory/game_memory_options.h"

#include "audio/bgm.h"
#include "engine/core/scene_object.h"
#include "games/memory/memory_rules.h"
#include "packs/pack_contents.h"
#include "shell/analytics_controller.h"

void GameMemoryOptions::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Home);
    // A layout needing more pairs than the pack has pictures is not offered.
    const int pictures = MemoryPictureCount(runtime(), args.pack);
    const auto& setups = memory::Setups();
    // The buttons are named from 1: the last layout, 6x4, needs 12 pictures, so a pack with 11
    // loses "Layout_4".
    for (std::size_t i = 0; i < setups.size(); ++i)
        if (memory::DealtCardCount(setups[i]) / 2 > pictures)
            if (engine::SceneObject* button =
                    object().Find("Layouts/Layout_" + std::to_string(i + 1)))
                button->SetActive(false);
}

void GameMemoryOptions::OnDestroyed() {
    AnalyticsController::Of(runtime()).LogEvent(
        "game_memory_options",
        {{"interacted_with_objects", interactedWithObjects_ ? "true" : "false"},
         {"current_pack", args.pack.id()}});
    BasicScreen::OnDestroyed();
}
