#pragma once
// One card of the memory board: turns over with a spin about its vertical axis when tapped,
// decides at the second card of an attempt whether the two match, and plays the match effects
// or turns both cards back after a short look.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/effects/animation_curve.h"
#include "shell/ui_behaviour.h"

namespace engine {
class RectTransform;
class SceneObject;
class UIImage;
}  // namespace engine
class GameMemory;

class MemoryCard : public UIBehaviour {
  public:
    engine::Handle<engine::UIImage> partImage;
    engine::Handle<engine::UIImage> backImage;
    engine::Handle<engine::SceneObject> front;
    engine::Handle<engine::SceneObject> back;
    engine::Handle<engine::RectTransform> rotationAnchor;
    // Scale of the whole card over the pop of a found pair, read from 1 down to 0.
    engine::AnimationCurve scaleCurve;
    float angularVelocity = 270;  // degrees per second
    float scaleVelocity = 2;      // the pop lasts 1 / scaleVelocity seconds
    int part = -1;
    bool showing = false;
    bool turning = false;
    bool scaling = false;

    // How long a mismatched pair stays up before turning back.
    static constexpr float kMismatchLook = 0.5f;

    void Set(GameMemory* gameMemory, int partIndex);
    bool canTurn() const;
    void Turn();
    void Show();
    void Hide();
    void Activate() { Hide(); }
    void Deactivate();

    bool finished() const { return finished_; }
    float scaleProgression() const { return scaleProgression_; }
    const engine::SpritePtr& sprite() const { return sprite_; }
    // The rotation of rotationAnchor about its vertical axis, in [0, 360).
    float turnAngle() const;

  protected:
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    void StepTurn(float dt);
    void StepPop(float dt);
    void OnEndTurn();
    void OnEndTurnDelay();
    void ShowSides(float angle);

    engine::SpritePtr sprite_;
    // The angle last written, kept exact: read back through the rotation it drifts, and a
    // turn would take a frame longer than its 180 / angularVelocity seconds.
    float writtenAngle_ = 0;
    engine::Quat writtenRotation_{};
    engine::Handle<GameMemory> game_;
    float scaleMult_ = 0.15f;
    float scaleProgression_ = 1;
    bool finished_ = false;
};
