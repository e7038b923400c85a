/*
 * Animates one card: Show and Hide only set the goal, and OnFrame moves the card towards it. Turns
 * always run forward, up to 180 degrees for face up and on to 360 for face down, with a swell
 * midway and the sides swapped when the card is edge on. The pop scales the whole card instead of
 * the anchor and takes precedence over a turn.
 */
#include "games/memory/memory_card.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/memory/memory_rules.h"
#include "packs/pack_asset_manager.h"

void MemoryCard::Set(const PackId& pack, int partIndex) {
    part = partIndex;
    const PackAssetManager* packs = PackAssetManager::Of(runtime());
    if (backImage && packs) backImage->SetSprite(packs->GetSprite("game_memory_back", pack));
    // Parts count from 0 and the pack's pictures from 1, so part 0 shows "game_memory_1".
    sprite_ = packs ? packs->GetSprite("game_memory_" + std::to_string(part + 1), pack) : nullptr;
    if (sprite_) {
        if (partImage) partImage->SetSprite(sprite_);
    } else {
        engine::LogWarning("Missing part: " + std::to_string(part));
    }
    if (front) front->SetActive(false);
}

void MemoryCard::Show() {
    if (showing) return;
    showing = true;
    turning = true;
}

void MemoryCard::Hide() {
    if (!showing) return;
    showing = false;
    turning = true;
}

void MemoryCard::Pop() {
    scaling = true;
    scaleProgression_ = 1;
}

void MemoryCard::Deactivate() {
    Hide();
    // Out of the grid's layout at once; gone at the end of the frame.
    object().SetActive(false);
    engine::Destroy(object());
}

float MemoryCard::turnAngle() const {
    if (!rotationAnchor) return 0;
    if (rotationAnchor->object().localRotation() == writtenRotation_) return writtenAngle_;
    // Reached when something other than StepTurn has changed the rotation. fmod keeps the sign, so
    // -90 has to be lifted to 270.
    const float y = std::fmod(rotationAnchor->object().localEulerAngles().y, 360.0f);
    return y < 0 ? y + 360 : y;
}

void MemoryCard::OnFrame() {
    const float dt = clock().deltaTime();
    // Nothing here clears scaling after the pop, so a popped card takes no more turn steps.
    if (!scaling && turning) StepTurn(dt);
    if (scaling && scaleProgression_ > 0) StepPop(dt);
}

void MemoryCard::StepTurn(float dt) {
    const float angle = turnAngle();
    float b = angle + dt * angularVelocity;
    const bool wasShowing = showing;
    const float target = showing ? 180.0f : 360.0f;
    if (b >= target) {
        // The order matters because a listener of turnedUp may call Hide: turning is cleared first
        // so that Hide can set it again, and wasShowing keeps this turn's end at 180 although
        // showing has changed. An overshoot such as 184 is cut to 180, and 360 becomes 0, ready
        // for the next turn up.
        turning = false;
        if (showing) turnedUp.Invoke(*this);
        b = wasShowing ? 180.0f : 0.0f;
    }
    if (!rotationAnchor) return;
    engine::SceneObject& anchor = rotationAnchor->object();
    if (angle != b) {
        anchor.SetLocalEulerAngles({0, b, 0});
        writtenAngle_ = b;
        writtenRotation_ = anchor.localRotation();
    }
    const float s = memory::TurnSwell(b, scaleMult_);
    if (anchor.localScale() != engine::Vec3(s, s, s)) anchor.SetLocalScale({s, s, s});
    ShowSides(b);
}

void MemoryCard::ShowSides(float angle) {
    const bool faceUp = memory::FrontVisible(angle), backUp = memory::BackVisible(angle);
    if (front && front->activeSelf() != faceUp) front->SetActive(faceUp);
    if (back && back->activeSelf() != backUp) back->SetActive(backUp);
}

void MemoryCard::StepPop(float dt) {
    scaleProgression_ = engine::Clamp01(scaleProgression_ - dt * scaleVelocity);
    const float v = scaleCurve.Evaluate(scaleProgression_);
    if (object().localScale() != engine::Vec3(v, v, v)) object().SetLocalScale({v, v, v});
}
