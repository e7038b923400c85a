/*
 * Runs one round of the board. OnCreate connects the pictures' taps to Click; Init loads the
 * pictures and the reference map, clears the progress and lets CountDifferences decide which slots
 * count. Click then looks up the tapped slot in the map and records a find, and once `found`
 * reaches `toFind`, FoundAll stores the picture as done and moves to the end screen. progressFound
 * and slotsLeftOut are indexed by slot, but progressMarkers fills by order of finding, so the two
 * indexes must not be mixed.
 */
#include "games/differences/differences_game.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/differences/difference_count.h"
#include "games/differences/differences_picture.h"
#include "games/differences/left_out_differences.h"
#include "games/differences/reference_map.h"
#include "packs/pack_asset_manager.h"
#include "packs/progress.h"
#include "shell/analytics_controller.h"

namespace {

constexpr float kFoundAllDelay = 0.5f;

// Null, with a warning, when there is no pack asset manager; Init checks the map's sprite for that
// before it takes the texture.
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

void DifferencesGame::OnCreate() {
    BasicScreen::OnCreate();
    engine::Handle<DifferencesGame> self(this);
    // Both pictures report to the same Click, which learns from `sender` where the tap was made.
    // The handle turns a tap after the board's end into nothing.
    for (DifferencesPicture* picture : object().GetBehavioursInChildren<DifferencesPicture>(true)) {
        pictureButtons.emplace_back(picture);
        picture->tapped.Add(
            [self](DifferencesPicture& sender, engine::Vec3 world, engine::Vec2 at) {
                if (self) self->Click(sender, world, at);
            });
    }
}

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
    // Must come before CountDifferences, which marks the left-out slots in this list.
    progressFound.assign(progressMarkers.size(), false);
    asked = DifferencesIn(PlayedDifferenceCount(runtime(), args.pack.id()));
    CountDifferences(n);
    AnalyticsController::Of(runtime()).LogEvent("game_errors", {});
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Pack);
}

// Settles how many differences the round has. With seven codes and five asked, toFind is 5 and the
// other two are drawn out of picture B; with four codes and five asked, toFind is 4 and a warning
// is logged; with no code at all, toFind is 0 and the board goes back.
void DifferencesGame::CountDifferences(const std::string& picture) {
    const int markers = static_cast<int>(progressMarkers.size());
    const std::vector<bool> coded = differences::CodedSlots(reference.get(), markers);
    const int codedCount = static_cast<int>(std::count(coded.begin(), coded.end(), true));
    toFind = std::min(codedCount, asked);
    // A slot left out is never to be found: it does not count, and its marker goes.
    const std::vector<bool> leftOut = differences::SlotsLeftOut(coded, toFind);
    slotsLeftOut = leftOut;
    // Marked as found so that Click never counts them, while slotsLeftOut lets it tell them from
    // real finds. `found` is not raised, so foundAll still needs toFind real ones.
    for (int slot = 0; slot < markers; ++slot)
        if (leftOut[std::size_t(slot)]) progressFound[std::size_t(slot)] = true;
    ShowMarkers(toFind);
    if (toFind < codedCount) DrawLeftOut(leftOut);
    if (codedCount >= asked) return;
    if (toFind > 0) {
        engine::LogWarning("GameErrors: the reference map of picture " + picture +
                           " has codes for " + std::to_string(toFind) + " of " +
                           std::to_string(asked) + " differences; only those are to be found.");
        return;
    }
    engine::LogError("GameErrors: the reference map of picture " + picture +
                     " has no valid code, so nothing can be found; back to the pictures.");
    engine::Handle<DifferencesGame> self(this);
    // The way back waits for the end of the entry animation, so the screen does not change in the
    // middle of its own arrival.
    finishedAnimationIn.Add([self] {
        if (self) self->ChangeScreen(ScreenExit::Back);
    });
}

// Hides the markers beyond `shown` and closes up the rest. With the template's step of 166 and
// five of seven shown, the markers move to -332, -166, 0, 166 and 332, and the band loses 2 * 166
// = 332 of its width.
void DifferencesGame::ShowMarkers(int shown) {
    const int markers = static_cast<int>(progressMarkers.size());
    if (shown >= markers || markers < 2 || !progressMarkers[0] || !progressMarkers[1]) {
        // Either none is to go or there are no two markers to measure a step from, so the row
        // keeps its layout and only the surplus is hidden.
        for (int k = shown; k < markers; ++k)
            if (progressMarkers[std::size_t(k)])
                progressMarkers[std::size_t(k)]->object().SetActive(false);
        return;
    }
    // The markers left stay a centred row, their band as much shorter as they are fewer.
    const engine::RectTransform* first = progressMarkers[0]->rectTransform();
    const engine::RectTransform* second = progressMarkers[1]->rectTransform();
    if (!first || !second) return;
    // Read before the loop, which moves both of these markers.
    const float step = second->anchoredPosition().x - first->anchoredPosition().x;
    for (int k = 0; k < markers; ++k) {
        engine::UIImage* marker = progressMarkers[std::size_t(k)].get();
        if (!marker) continue;
        marker->object().SetActive(k < shown);
        if (engine::RectTransform* rect = marker->rectTransform())
            rect->SetAnchoredPosition(
                {(float(k) - float(shown - 1) / 2) * step, rect->anchoredPosition().y});
    }
    // The cut is taken from the band's present width, so a second call would narrow it again.
    if (engine::SceneObject* band = progressMarkers[0]->object().parent())
        if (auto* rect = band->GetBehaviour<engine::RectTransform>())
            rect->SetSizeOffset(
                {rect->sizeOffset().x - float(markers - shown) * step, rect->sizeOffset().y});
}

// Gives picture B a new sprite without the left-out differences, made from the pixels of both
// pictures and the map. If one of them is missing or the result has no valid size, B stays as it
// was.
void DifferencesGame::DrawLeftOut(const std::vector<bool>& leftOut) {
    if (!versionA || !versionB || !reference) return;
    const engine::SpritePtr a = versionA->sprite();
    const engine::SpritePtr b = versionB->sprite();
    if (!a || !b || !a->texture() || !b->texture()) return;
    engine::Image pixels = differences::WithSlotsLeftOut(
        differences::SpritePixels(*a), differences::SpritePixels(*b), *reference, leftOut);
    if (!engine::HasValidSize(pixels)) return;
    // A picture of this board's own: the pack's picture B stays as it is for the next game.
    const int w = pixels.width, h = pixels.height;
    // The image is moved into the texture, which is why its width and height were copied first.
    engine::TexturePtr texture = engine::Texture::FromImage(std::move(pixels));
    texture->SetName(b->texture()->name() + " (fewer differences)");
    versionB->SetSprite(
        std::make_shared<engine::Sprite>(texture, engine::RectF{0, 0, float(w), float(h)},
                                         b->pivot(), b->pixelsPerUnit(), b->name()));
}

int DifferencesGame::CheckReference(engine::Vec2 relativePosition) const {
    return differences::CheckReference(reference.get(), relativePosition);
}

engine::Vec2 DifferencesGame::FindCenterOfColor(int colorIndex) const {
    return differences::FindCenterOfColor(reference.get(), colorIndex);
}

// Sorts a tap in a fixed order: no slot, or a slot beyond the markers, is a miss; a slot left out
// is a miss too; one found before is ignored; anything else is a new find. One map serves both
// pictures, so it does not matter which of them was tapped.
void DifferencesGame::Click(DifferencesPicture& sender, engine::Vec3,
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
    if (progressFound[*slot]) {
        if (*slot < static_cast<int>(slotsLeftOut.size()) && slotsLeftOut[std::size_t(*slot)])
            return Miss(sender, relativePosition);
        // Found already: it was right, so no cross and no "wrong" sound; it stays found.
        return;
    }

    progressFound[*slot] = true;
    // Markers fill in the order the differences are found, whatever their slots.
    if (auto& marker = progressMarkers[found]) marker->SetColor(progressRightColor);
    // Raised after the marker is colored, as the old value is its index: the third find colors
    // progressMarkers[2] and then makes `found` 3.
    ++found;
    SoundManager::Of(runtime()).PlaySound("game_errors_accept");
    // The mark goes on both pictures, at the centre of the code's area instead of the point
    // tapped.
    for (auto& picture : pictureButtons)
        if (picture) picture->ShowClickFeedback(FindCenterOfColor(code), clickRightTemplate, false);
    // The last mark stays in view for half a second before the screen changes.
    if (foundAll()) CallAfter("FoundAll", kFoundAllDelay, [this] { FoundAll(); });
}

// Unlike a find, a miss is shown only on the tapped picture, right where the tap was.
void DifferencesGame::Miss(DifferencesPicture& sender, engine::Vec2 relativePosition) {
    SoundManager::Of(runtime()).PlaySound("game_errors_reject");
    sender.ShowClickFeedback(relativePosition, clickWrongTemplate, true);
}

void DifferencesGame::FoundAll() {
    // The only place that stores the picture as done, so a board left with differences still to
    // find records nothing.
    MarkDone(runtime(), ProgressGame::Differences, args.pack.id(), selectedImage);
    // The transition whoosh plays under the same id and so stays quiet.
    SoundManager::Of(runtime()).PlaySound("ui_victory", {.unique = object().id()});
    ChangeScreen(ScreenExit::Next);
}

void DifferencesGame::OnDestroyed() {
    // A board that never went through Init has no pack or picture to report. The base class is
    // torn down last, after the arguments have been read.
    if (init()) {
        const std::string pack = args.pack.id();
        AnalyticsController::Of(runtime()).LogEvent(
            "game_errors", {{"current_pack", pack},
                            {"current_asset", pack + " " + std::to_string(selectedImage)},
                            {"errors_found", std::to_string(found)}});
    }
    BasicScreen::OnDestroyed();
}
