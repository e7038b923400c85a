#pragma once
// One picture of the differences board: tells whoever listens where on it (in fractions of the
// picture) a tap landed, and places the marks the board asks for.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "engine/ui/pointer_events.h"
#include "shell/ui_behaviour.h"

namespace engine {
class SceneObject;
class UIImage;
}  // namespace engine

class DifferencesPicture : public UIBehaviour, public engine::PointerClickHandler {
  public:
    enum class Version : int { A = 0, B = 1 };

    engine::Handle<engine::UIImage> image;
    // A tap on the picture: the picture, the world point and the fractions of the picture.
    engine::Event<DifferencesPicture&, engine::Vec3, engine::Vec2> tapped;
    Version version = Version::A;

    void OnPointerClick(engine::PointerEventData& e) override;
    // A copy of the template on the picture at these fractions; with fade it fades out over
    // 2 s and goes, without it stays opaque. Returns the copy (null without a template).
    engine::SceneObject* ShowClickFeedback(engine::Vec2 relativePosition,
                                           const engine::TemplateRef& feedbackTemplate, bool fade);
    engine::Routine HandleFade(engine::Handle<engine::SceneObject> target, float duration);

    // Seconds a miss mark takes to fade out.
    static constexpr float kFadeSeconds = 2;
};
