#include <memory>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/memory/memory_card.h"
#include "games/memory/memory_templates.h"
#include "shell/keeps_clear.h"
#include "shell/ui_build.h"

namespace {

constexpr float kOutline = kCardOutline, kShadowSide = kCardShadowSide,
                kShadowBelow = kCardShadowBelow;

// One side of the card: a dark edge, the picture, and a soft shadow below.
engine::UIImage& Side(engine::SceneObject& anchor, const char* name) {
    engine::SceneObject& side = ui::Rect(anchor, name, ui::Place::Fill());
    engine::UIImage& shadow =
        ui::Panel(side, "Shadow", ui::Place::Fill(-kShadowSide, -kShadowBelow, -kShadowSide, -2),
                  {0.1f, 0.08f, 0.25f, 0.25f});
    shadow.SetRaycastTarget(false);
    ui::Panel(side, "Outline", ui::Place::Fill(-kOutline, -kOutline, -kOutline, -kOutline),
              ui::look::kInk)
        .SetRaycastTarget(false);
    engine::UIImage& picture = ui::Image(side, "Picture", ui::Place::Fill(), "");
    picture.SetRaycastTarget(false);
    return picture;
}

// Swells past its size at the start of the pop, then settles near where the shrink is headed.
engine::AnimationCurve PopCurve() {
    using engine::Keyframe;
    return engine::AnimationCurve(
        {Keyframe{0, 0.84f}, Keyframe{0.3f, 0.92f}, Keyframe{0.6f, 1.22f}, Keyframe{1, 1}});
}

}  // namespace

engine::TemplateRef MemoryCardTemplate() {
    return engine::MakeTemplate("Card", [](engine::SceneObject& root) {
        ui::RectOf(root).SetSizeOffset({300, 300});
        // The card's own rectangle takes the taps, so they land however far it has turned.
        auto& hit = root.AddBehaviour<engine::UIImage>();
        hit.SetColor(engine::Color::Clear());
        root.AddBehaviour<KeepsClear>().reach = {kShadowSide, kShadowBelow, kShadowSide, kOutline};
        auto& part = root.AddBehaviour<MemoryCard>();
        part.scaleCurve = PopCurve();

        engine::SceneObject& anchor = ui::Rect(root, "RotationAnchor", ui::Place::Fill());
        part.rotationAnchor = &ui::RectOf(anchor);
        engine::UIImage& back = Side(anchor, "Back");
        part.back = back.object().parent();
        part.backImage = &back;
        engine::UIImage& face = Side(anchor, "Front");
        engine::SceneObject& front = *face.object().parent();
        // Turned half round, so the face reads the right way when the anchor is at 180°.
        front.SetLocalEulerAngles({0, 180, 0});
        part.front = &front;
        part.partImage = &face;

        engine::Handle<MemoryCard> self(&part);
        root.AddBehaviour<engine::Button>().onClick.Add([self] {
            if (self) self->Tap();
        });
    });
}
