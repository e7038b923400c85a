/*
 * Opens a chosen game at once when its pictures need no fetching or are already here. Otherwise
 * ChooseGame requests the folder and stores the choice in waitingGame_, which also serves as the
 * flag that makes OnFrame ask for the download's state. OnFrame ends the wait with a slide or with
 * the unreachable sign. lastGame_ and lastPart_ outlive the wait, so TryAgain can repeat the
 * choice.
 */
#include "packs/game_select.h"

#include <utility>

#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/storage/content_delivery.h"
#include "packs/pack_asset_manager.h"
#include "packs/pack_choices.h"
#include "packs/pack_contents.h"
#include "shell/analytics_controller.h"

namespace {

constexpr float kSpinDegreesPerSecond = -300;
constexpr const char* kUnreachableSound = "ui_pack_unreachable";

}  // namespace

void GameSelect::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    // Menus keep the home music; only the games switch to the pack's.
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Home);
    // Only the games this pack has and the grown-ups left shown.
    PackChoices& choices = PackChoices::Of(runtime());
    // The path must match the template's object names: a cell "Game_<key>" under "Games". A game
    // without such a cell is skipped.
    for (PackGame game : kPackGames)
        if (engine::SceneObject* button = object().Find("Games/Game_" + std::string(GameId(game)));
            button && (!PackOffers(runtime(), args.pack, game) || !choices.IsGameShown(game)))
            button->SetActive(false);
}

void GameSelect::ChooseGame(const ScreenChangePreset& game, const std::string& part) {
    auto* delivery = runtime().app().Find<engine::ContentDelivery>();
    if (!delivery || !PackIsPackaged(args.pack)) return SlideTo(game, args);
    // Part "paint" gives the pack's folder plus "/paint"; without a part the whole pack folder is
    // asked for.
    const std::string folder = PackFolder(args.pack.id()) + (part.empty() ? "" : "/" + part);
    ShowUnreachable(false);
    if (delivery->StateOf(folder) == engine::ContentDelivery::State::Here)
        return SlideTo(game, args);
    lastGame_ = game;
    lastPart_ = part;
    delivery->Request(folder);
    waitingGame_ = game;
    waitingFolder_ = folder;
    if (waitingSign) waitingSign->SetActive(true);
}

void GameSelect::OnFrame() {
    if (!waitingGame_) return;
    // The pack's download is asked after every frame, spinner or not.
    runtime().RequestNextFrame();
    // The angle comes from the clock, not from a running sum: one full turn takes 360 / 300 = 1.2
    // seconds.
    if (waitingSign)
        waitingSign->SetLocalEulerAngles({0, 0, clock().time() * kSpinDegreesPerSecond});
    auto* delivery = runtime().app().Find<engine::ContentDelivery>();
    if (!delivery) return StopWaiting();
    switch (delivery->StateOf(waitingFolder_)) {
        case engine::ContentDelivery::State::Here: {
            // Copied first, because StopWaiting empties the optional that holds it.
            const ScreenChangePreset game = *waitingGame_;
            StopWaiting();
            SlideTo(game, args);
            break;
        }
        case engine::ContentDelivery::State::Failed:
            // Said once; the child's next tap tries again.
            engine::LogWarning("The pictures of " + args.pack.id() + " could not be fetched.");
            // With waitingGame_ cleared, the next frame returns early, so the warning and the
            // sound are not repeated.
            StopWaiting();
            ShowUnreachable(true);
            SoundManager::Of(runtime()).PlaySound(kUnreachableSound);
            break;
        default:
            break;
    }
}

void GameSelect::StopWaiting() {
    waitingGame_.reset();
    if (waitingSign) waitingSign->SetActive(false);
}

void GameSelect::TryAgain() {
    // Passes references to the very members ChooseGame assigns, so ChooseGame must not clear them
    // before it has used them.
    if (lastGame_) ChooseGame(*lastGame_, lastPart_);
}

void GameSelect::ShowUnreachable(bool shown) {
    if (unreachableSign) unreachableSign->SetActive(shown);
}

void GameSelect::OnDestroyed() {
    AnalyticsController::Of(runtime()).LogEvent("game_mode_selection",
                                                {{"current_pack", args.pack.id()}});
    BasicScreen::OnDestroyed();
}
