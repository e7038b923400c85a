#include "autoplay/layout_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/raycaster.h"
#include "engine/render/camera.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace layout_check {
namespace {

using engine::Vec2;
using engine::Vec3;

struct ScreenBox {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
};

std::string PathOf(const engine::SceneObject& o, const engine::SceneObject& root) {
    if (&o == &root || !o.parent()) return o.name();
    return PathOf(*o.parent(), root) + "/" + o.name();
}

ScreenBox BoxOnScreen(const engine::RectTransform& rect, const engine::Camera& camera) {
    Vec3 c[4];
    rect.GetWorldCorners(c);
    ScreenBox box{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                  {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vec3& w : c) {
        const Vec2 p = camera.WorldToScreenPoint(w);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

// The clip of the scroll views and masks around the object, in world units.
std::optional<engine::ClipRect> ClipAround(const engine::SceneObject& o) {
    std::optional<engine::ClipRect> clip;
    for (const engine::SceneObject* p = o.parent(); p; p = p->parent())
        for (const auto& b : p->behaviours())
            if (auto* source = dynamic_cast<const engine::ClipSource*>(b.get()))
                clip = engine::Intersect(clip, source->WorldClip());
    return clip;
}

bool InsideClip(const engine::RectTransform& rect, const std::optional<engine::ClipRect>& clip) {
    if (!clip) return true;
    Vec3 c[4];
    rect.GetWorldCorners(c);
    return std::all_of(c, c + 4, [&](const Vec3& w) {
        // A hair inside, so a cell flush with the view's edge counts as shown.
        const Vec3 towards = w + (((c[0] + c[2]) * 0.5f) - w) * 0.01f;
        return engine::ClipContains(clip, {towards.x, towards.y});
    });
}

struct Checker {
    engine::Runtime& runtime;
    const engine::Camera& camera;
    const engine::SceneObject& root;
    Counts counts;
    std::vector<std::string> problems;
    int controlsSoFar = 0;
    float width = float(camera.screenWidth()), height = float(camera.screenHeight());

    void Add(const engine::SceneObject& o, const std::string& what) {
        problems.push_back(PathOf(o, root) + ": " + what);
    }

    void Control(const engine::SceneObject& o, const engine::RectTransform& rect) {
        if (!InsideClip(rect, ClipAround(o))) return;  // scrolled out of its view
        ++counts.controls;
        const ScreenBox box = BoxOnScreen(rect, camera);
        if (box.min.x < -1 || box.min.y < -1 || box.max.x > width + 1 || box.max.y > height + 1) {
            Add(o, "off screen");
            return;
        }
        const float smallest = kSmallestControl * std::min(width, height);
        if (std::min(box.size().x, box.size().y) < smallest)
            Add(o, "smaller than 4.5 % of the screen's shorter side (" +
                       std::to_string(int(std::min(box.size().x, box.size().y))) + " px)");
        // The centre and the corners a little inside, where a finger lands on the shape (of a
        // turned control too).
        Vec3 w[4];
        rect.GetWorldCorners(w);
        const Vec3 mid = (w[0] + w[2]) * 0.5f;
        const auto inside = [&](const Vec3& corner) {
            return camera.WorldToScreenPoint(mid + (corner - mid) * 0.8f);
        };
        const struct {
            const char* name;
            Vec2 at;
        } points[] = {{"centre", camera.WorldToScreenPoint(mid)},
                      {"bottom-left corner", inside(w[0])},
                      {"top-left corner", inside(w[1])},
                      {"top-right corner", inside(w[2])},
                      {"bottom-right corner", inside(w[3])}};
        for (const auto& p : points) {
            const engine::Handle<engine::SceneObject> hit =
                engine::FindTopmostTarget(runtime, p.at);
            if (hit && (hit.get() == &o || hit->IsChildOf(o))) continue;
            Add(o, std::string("a tap at its ") + p.name + " goes to " +
                       (hit ? PathOf(*hit, root) : std::string("nothing")));
            return;
        }
    }

    void Text(const engine::SceneObject& o, engine::UIText& text, const engine::RectTransform& r) {
        if (text.text().empty() || text.color().a <= 0) return;
        ++counts.texts;
        const engine::RectF box = r.rect();
        const engine::UIMesh& mesh = text.mesh();
        if (mesh.empty()) return;
        float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
        for (const engine::UIVertex& v : mesh) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
        const float pixels = text.shownFontSize() * std::fabs(o.lossyScale().y) *
                             float(camera.screenHeight()) / std::max(1.0f, camera.viewHeight());
        if (pixels < kSmallestText * std::min(width, height))
            Add(o, "text \"" + text.text().substr(0, 40) +
                       "\" smaller than 1.5 % of the screen's shorter side (" +
                       std::to_string(int(pixels)) + " px)");
        // Glyphs may reach a little past the line box (accents, descenders).
        const float across = 2 + 0.05f * text.fontSize(), down = 0.3f * text.fontSize();
        if (minX < box.x - across || maxX > box.x + box.width + across || minY < box.y - down ||
            maxY > box.y + box.height + down)
            Add(o, "text \"" + text.text() + "\" runs out of its box");
    }

    void Background(const engine::SceneObject& o, const engine::RectTransform& rect) {
        ++counts.backgrounds;
        const ScreenBox box = BoxOnScreen(rect, camera);
        if (box.min.x > 1 || box.min.y > 1 || box.max.x < width - 1 || box.max.y < height - 1)
            Add(o, "the background does not cover the screen");
    }

    // Screens draw in tree order: an effect that plays on and on (snow) comes before every
    // control, so it never covers a name or a button.
    void Ambient(const engine::SceneObject& o) {
        if (controlsSoFar > 0) Add(o, "a lasting effect drawn over the controls before it");
    }

    void Walk(const engine::SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        if (auto* fx = o.GetBehaviour<engine::ParticleSystem>(); fx && fx->settings().looping)
            Ambient(o);
        if (auto* rect = o.GetBehaviour<engine::RectTransform>()) {
            if (auto* control = o.GetBehaviour<engine::Selectable>();
                control && control->enabled() && control->IsInteractable()) {
                ++controlsSoFar;
                Control(o, *rect);
            }
            if (auto* text = o.GetBehaviour<engine::UIText>(); text && text->enabled())
                Text(o, *text, *rect);
            if (o.name() == "Background" && o.GetBehaviour<engine::UIImage>()) Background(o, *rect);
        }
        for (const auto& child : o.children()) Walk(*child);
    }
};

}  // namespace

std::vector<std::string> Check(engine::Runtime& runtime, const engine::SceneObject& root,
                               Counts* counts) {
    const auto* camera = runtime.Service<engine::Camera>();
    if (!camera) return {"no camera to look through"};
    Checker checker{runtime, *camera, root, {}, {}};
    checker.Walk(root);
    if (counts) {
        counts->controls += checker.counts.controls;
        counts->texts += checker.counts.texts;
        counts->backgrounds += checker.counts.backgrounds;
    }
    return checker.problems;
}

}  // namespace layout_check
