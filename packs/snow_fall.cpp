/*
 * Creates the flake objects once, then lowers each by its own speed every frame and adds a sine
 * sway around its x. A flake that has dropped out at the bottom goes back above the top with a new
 * random position and speed, so the same objects serve throughout. The material's alpha is passed
 * on to the images only when it changes.
 */
#include "packs/snow_fall.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace {

engine::RectF AreaOf(const engine::SceneObject& o) {
    const auto* rt = o.GetBehaviour<engine::RectTransform>();
    return rt ? rt->rect() : engine::RectF{-1000, -1000, 2000, 2000};
}

}  // namespace

void SnowFall::OnCreate() {
    for (int i = 0; i < flakeCount; ++i) {
        engine::SceneObject& o = object().CreateChild("Flake");
        auto& rt = o.AddBehaviour<engine::RectTransform>();
        const float size = runtime().random().Range(minSize, maxSize);
        rt.SetSizeDelta({size, size});
        auto& image = o.AddBehaviour<engine::UIImage>();
        image.SetSprite(flakeSprite);
        // Snow never catches taps meant for the buttons below it.
        image.SetRaycastTarget(false);
        Flake f{&image, 0, 0, 0, 0, 0, 0};
        Place(f, true);
        flakes_.push_back(f);
    }
}

void SnowFall::Place(Flake& f, bool anywhere) {
    engine::Random& r = runtime().random();
    const engine::RectF area = AreaOf(object());
    f.x = r.Range(area.x, area.xMax());
    // The first placing spreads the flakes over the full height, so snow is already falling at the
    // start; later ones begin maxSize above the top edge.
    f.y = anywhere ? r.Range(area.y, area.yMax()) : area.yMax() + maxSize;
    f.speed = r.Range(minSpeed, maxSpeed);
    f.swayPhase = r.Range(0.0f, 6.28f);
    f.swayWidth = r.Range(10.0f, 40.0f);
    f.opacity = r.Range(0.55f, 0.95f);
}

void SnowFall::OnFrame() {
    const float alpha = material ? material->GetColor("_Color").value_or(engine::Color{}).a : 1;
    const float dt = clock().deltaTime();
    const float t = clock().time();
    const engine::RectF area = AreaOf(object());
    for (Flake& f : flakes_) {
        engine::UIImage* image = f.image.get();
        if (!image) continue;
        f.y -= f.speed * dt;
        if (f.y < area.y - maxSize) Place(f, false);
        // One full swing takes about 7.9 seconds (6.28 / 0.8), and the phase keeps the flakes from
        // swaying in step.
        const float sway = std::sin(t * 0.8f + f.swayPhase) * f.swayWidth;
        image->object().SetLocalPosition({f.x + sway, f.y, 0});
        // shownAlpha_ starts at -1, so the first frame applies the alpha; it is updated after the
        // loop so that every flake sees the same change.
        if (alpha != shownAlpha_) {
            image->object().SetActive(alpha > 0);
            image->SetColor({1, 1, 1, alpha * f.opacity});
        }
    }
    shownAlpha_ = alpha;
}
