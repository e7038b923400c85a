#pragma once
// One card of the memory board: tells its board when it is tapped and when a turn face up has
// ended; spins about its vertical axis and pops when its board says so. The board decides
// which taps turn a card and what a pair does.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/effects/animation_curve.h"
#include "shell/screen_args.h"
#include "shell/ui_behaviour.h"

namespace engine {
class RectTransform;
class SceneObject;
class UIImage;
}  // namespace engine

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

    // Raised by a tap on the card, whatever its state.
    engine::Event<MemoryCard&> tapped;
    // Raised when a turn face up has ended.
    engine::Event<MemoryCard&> turnedUp;

    // Shows picture `partIndex` of the pack on its face.
    void Set(const PackId& pack, int partIndex);
    void Tap() { tapped.Invoke(*this); }
    void Show();
    void Hide();
    void Activate() { Hide(); }
    void Deactivate();
    // One of a found pair: it stays face up and takes no more turns.
    void MarkFound() { finished_ = true; }
    // The pop of a found pair, from full size.
    void Pop();

    bool finished() const { return finished_; }
    float scaleProgression() const { return scaleProgression_; }
    const engine::SpritePtr& sprite() const { return sprite_; }
    // The rotation of rotationAnchor about its vertical axis, in [0, 360).
    float turnAngle() const;

  protected:
    void OnFrame() override;

  private:
    void StepTurn(float dt);
    void StepPop(float dt);
    void ShowSides(float angle);

    engine::SpritePtr sprite_;
    // The angle last written, kept exact: read back through the rotation it drifts, and a
    // turn would take a frame longer than its 180 / angularVelocity seconds.
    float writtenAngle_ = 0;
    engine::Quat writtenRotation_{};
    float scaleMult_ = 0.15f;
    float scaleProgression_ = 1;
    bool finished_ = false;
};
