#include "games/memory/memory_card.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/memory/game_memory.h"
#include "games/memory/memory_rules.h"
#include "packs/pack_asset_manager.h"
#include "tween/tween.h"

namespace {

void PlayAt(engine::ParticleSystem* effect, const engine::SceneObject& card) {
    if (!effect) return;
    effect->object().SetPosition(card.position());
    effect->Play();
}

}  // namespace

void MemoryCard::Set(GameMemory* gameMemory, int partIndex) {
    part = partIndex;
    game_ = gameMemory;
    const PackAssetManager* packs = PackAssetManager::Of(runtime());
    const PackId pack = gameMemory ? gameMemory->args.pack : PackId();
    if (backImage && packs) backImage->SetSprite(packs->GetSprite("game_memory_back", pack));
    sprite_ = packs ? packs->GetSprite("game_memory_" + std::to_string(part + 1), pack) : nullptr;
    if (sprite_) {
        if (partImage) partImage->SetSprite(sprite_);
    } else {
        engine::LogWarning("Missing part: " + std::to_string(part));
    }
    if (front) front->SetActive(false);
}

bool MemoryCard::canTurn() const {
    const GameMemory* g = game_.get();
    const bool twoTurned = g && g->firstTurned && g->secondTurned;
    return !showing && !finished_ && !twoTurned;
}

void MemoryCard::Turn() {
    GameMemory* g = game_.get();
    if (turning || !canTurn() || !g) return;
    turning = true;
    showing = !showing;
    SoundManager::Of(runtime()).PlaySound("game_memory_flip");
    if (!g->firstTurned) {
        g->firstTurned = this;
        return;
    }
    g->secondTurned = this;
    MemoryCard* first = g->firstTurned.get();
    if (first->part == part) {
        first->finished_ = true;
        finished_ = true;
        g->rightPairCount += 1;
        g->CardMatch();
    } else {
        g->wrongPairCount += 1;
    }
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

void MemoryCard::Deactivate() {
    Hide();
    CancelCall("OnEndTurnDelay");
    // Out of the grid's layout at once; gone at the end of the frame.
    object().SetActive(false);
    engine::Destroy(object());
}

float MemoryCard::turnAngle() const {
    if (!rotationAnchor) return 0;
    if (rotationAnchor->object().localRotation() == writtenRotation_) return writtenAngle_;
    const float y = std::fmod(rotationAnchor->object().localEulerAngles().y, 360.0f);
    return y < 0 ? y + 360 : y;
}

void MemoryCard::OnFrame() {
    const float dt = clock().deltaTime();
    if (!scaling && turning) StepTurn(dt);
    if (scaling && scaleProgression_ > 0) StepPop(dt);
}

void MemoryCard::StepTurn(float dt) {
    const float angle = turnAngle();
    float b = angle + dt * angularVelocity;
    const bool wasShowing = showing;
    const float target = showing ? 180.0f : 360.0f;
    if (b >= target) {
        turning = false;
        OnEndTurn();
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

void MemoryCard::OnEndTurn() {
    GameMemory* g = game_.get();
    if (!g || !showing || !g->secondTurned.Is(this)) return;
    MemoryCard* first = g->firstTurned.get();
    if (!first) return;
    if (first->part != part) {
        CallAfter("OnEndTurnDelay", kMismatchLook, [this] { OnEndTurnDelay(); });
        return;
    }
    for (MemoryCard* card : {first, this}) {
        card->scaling = true;
        card->scaleProgression_ = 1;
    }
    PlayAt(g->matchParticle1.get(), first->object());
    PlayAt(g->matchParticle2.get(), object());
    tween::Config shrink = tween::NewConfig();
    shrink.Delay(0.15f)
        .Ease(tween::EaseType::CircEaseInOut)
        .Property(tween::Property::localScale, engine::Vec3(0.8f, 0.8f, 0.8f));
    tween::Start(&first->object(), 0.5f, shrink);
    tween::Start(&object(), 0.5f, shrink);
    g->firstTurned.Reset();
    g->secondTurned.Reset();
    SoundManager::Of(runtime()).PlaySound("game_memory_accept");
}

void MemoryCard::OnEndTurnDelay() {
    GameMemory* g = game_.get();
    if (!g) return;
    if (MemoryCard* first = g->firstTurned.get()) first->Hide();
    Hide();
    g->firstTurned.Reset();
    g->secondTurned.Reset();
}

void MemoryCard::OnDestroyed() {
    CancelCall("OnEndTurnDelay");
    UIBehaviour::OnDestroyed();
}
