#include "games/differences/differences_game.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_image.h"
#include "games/differences/differences_button.h"
#include "games/differences/reference_map.h"
#include "packs/pack_asset_manager.h"
#include "packs/progress.h"
#include "shell/analytics_controller.h"

namespace {

constexpr float kFoundAllDelay = 0.5f;

engine::SpritePtr PackSprite(engine::Runtime& runtime, const PackId& pack,
                             const std::string& asset) {
    const PackAssetManager* packs = PackAssetManager::Of(runtime);
    if (!packs) {
        engine::LogWarning("GameErrors: no pack asset manager for \"" + asset + "\".");
        return nullptr;
    }
    return packs->GetSprite(asset, pack);
}

}  // namespace

void DifferencesGame::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    selectedImage = args.picture.number();
    const std::string n = std::to_string(selectedImage);
    if (versionA) versionA->SetSprite(PackSprite(runtime(), args.pack, "game_errors_" + n + "_a"));
    if (versionB) versionB->SetSprite(PackSprite(runtime(), args.pack, "game_errors_" + n + "_b"));
    const engine::SpritePtr map = PackSprite(runtime(), args.pack, "game_errors_" + n + "_d");
    reference = map ? map->texture() : nullptr;
    if (!reference) engine::LogWarning("GameErrors: no reference map for picture " + n + ".");
    for (auto& marker : progressMarkers)
        if (marker) marker->SetColor(engine::Color::White());
    progressFound.assign(progressMarkers.size(), false);
    CountDifferences(n);
    AnalyticsController::Of(runtime()).LogEvent("game_errors", {});
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Pack);
}

void DifferencesGame::CountDifferences(const std::string& picture) {
    const int markers = static_cast<int>(progressMarkers.size());
    const std::vector<bool> coded = differences::CodedSlots(reference.get(), markers);
    toFind = static_cast<int>(std::count(coded.begin(), coded.end(), true));
    if (toFind == markers) return;
    // A slot the map has no code for can never be found: it does not count, and its marker goes.
    for (int slot = 0; slot < markers; ++slot)
        if (!coded[std::size_t(slot)]) progressFound[std::size_t(slot)] = true;
    for (int k = toFind; k < markers; ++k)
        if (progressMarkers[std::size_t(k)])
            progressMarkers[std::size_t(k)]->object().SetActive(false);
    if (toFind > 0) {
        engine::LogWarning("GameErrors: the reference map of picture " + picture +
                           " has codes for " + std::to_string(toFind) + " of " +
                           std::to_string(markers) + " differences; only those are to be found.");
        return;
    }
    engine::LogError("GameErrors: the reference map of picture " + picture +
                     " has no valid code, so nothing can be found; back to the pictures.");
    engine::Handle<DifferencesGame> self(this);
    finishedAnimationIn.Add([self] {
        if (self) self->ChangeScreen(ScreenExit::Back);
    });
}

int DifferencesGame::CheckReference(engine::Vec2 relativePosition) const {
    return differences::CheckReference(reference.get(), relativePosition);
}

engine::Vec2 DifferencesGame::FindCenterOfColor(int colorIndex) const {
    return differences::FindCenterOfColor(reference.get(), colorIndex);
}

void DifferencesGame::Click(DifferencesButton& sender, engine::Vec3,
                            engine::Vec2 relativePosition) {
    const int code = CheckReference(relativePosition);
    const std::optional<int> slot = differences::SlotOfCode(code);
    if (!slot) return Miss(sender, relativePosition);
    if (*slot >= static_cast<int>(progressFound.size())) {
        // A map painted with more differences than there are markers: the board goes on and
        // treats the tap as a miss.
        engine::LogWarning("GameErrors: code " + std::to_string(code) + " has no marker.");
        return Miss(sender, relativePosition);
    }
    if (progressFound[*slot]) return Miss(sender, relativePosition);

    progressFound[*slot] = true;
    // Markers fill in the order the differences are found, whatever their slots.
    if (auto& marker = progressMarkers[found]) marker->SetColor(progressRightColor);
    ++found;
    SoundManager::Of(runtime()).PlaySound("game_errors_accept");
    for (auto& picture : pictureButtons)
        if (picture) picture->ShowClickFeedback(FindCenterOfColor(code), clickRightTemplate, false);
    if (foundAll()) CallAfter("FoundAll", kFoundAllDelay, [this] { FoundAll(); });
}

void DifferencesGame::Miss(DifferencesButton& sender, engine::Vec2 relativePosition) {
    SoundManager::Of(runtime()).PlaySound("game_errors_reject");
    sender.ShowClickFeedback(relativePosition, clickWrongTemplate, true);
}

void DifferencesGame::FoundAll() {
    MarkDone(runtime(), ProgressGame::Differences, args.pack.id(), selectedImage);
    // The transition whoosh plays under the same id and so stays quiet.
    SoundManager::Of(runtime()).PlaySound("ui_victory", {.unique = object().id()});
    ChangeScreen(ScreenExit::Next);
}

void DifferencesGame::OnRemoved() {
    if (init()) {
        const std::string pack = args.pack.id();
        AnalyticsController::Of(runtime()).LogEvent(
            "game_errors", {{"current_pack", pack},
                            {"current_asset", pack + " " + std::to_string(selectedImage)},
                            {"errors_found", std::to_string(found)}});
    }
    BasicScreen::OnRemoved();
}
