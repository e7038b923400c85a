/*
 * Builds UI objects in code as children of a given parent. Rect creates and places the object, and
 * the other builders add their behaviour on top of it, with Panel, Backdrop and Button going
 * through Image. The references returned point into the scene, so callers don't own what they get.
 */
#include "shell/ui_build.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "shell/cover_parent.h"

namespace ui {

// Reuses a rectangle the object already has, so calling it again adds no second one.
engine::RectTransform& RectOf(engine::SceneObject& object) {
    if (auto* r = object.GetBehaviour<engine::RectTransform>()) return *r;
    return object.AddBehaviour<engine::RectTransform>();
}

engine::SceneObject& Rect(engine::SceneObject& parent, std::string name, const Place& place) {
    engine::SceneObject& o = parent.CreateChild(std::move(name));
    auto& r = RectOf(o);
    // Anchors and pivot go first because the size offset and position are measured against them.
    r.SetAnchors(place.anchorMin, place.anchorMax);
    r.SetPivot(place.pivot);
    r.SetSizeOffset(place.size);
    r.SetAnchoredPosition(place.pos);
    return o;
}

engine::SpritePtr Sprite(const std::string& path) {
    // Takes the current runtime, so callers need not pass one; without a runtime or a sprite
    // library the result is null.
    engine::Runtime* rt = engine::Runtime::Current();
    auto* library = rt ? rt->app().Find<engine::SpriteLibrary>() : nullptr;
    return library ? library->Load(path) : nullptr;
}

engine::UIImage& Image(engine::SceneObject& parent, std::string name, const Place& place,
                       const std::string& spritePath, Color color) {
    auto& image = Rect(parent, std::move(name), place).AddBehaviour<engine::UIImage>();
    if (!spritePath.empty()) image.SetSprite(Sprite(spritePath));
    image.SetColor(color);
    return image;
}

engine::UIImage& Panel(engine::SceneObject& parent, std::string name, const Place& place,
                       Color color) {
    return Image(parent, std::move(name), place, "", color);
}

engine::UIImage& Backdrop(engine::SceneObject& parent, const std::string& spritePath) {
    engine::UIImage& image =
        Image(parent, "Background", Place::Center({0, 0}, {100, 100}), spritePath);
    image.object().AddBehaviour<CoverParent>();
    return image;
}

engine::UIText& Text(engine::SceneObject& parent, std::string name, const Place& place,
                     std::string text, float size, Color color, engine::TextAnchor align) {
    auto& t = Rect(parent, std::move(name), place).AddBehaviour<engine::UIText>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetAlignment(align);
    // A label takes no touches itself, so one laid over a button doesn't swallow the press.
    t.SetRaycastTarget(false);
    return t;
}

engine::Button& Button(engine::SceneObject& parent, std::string name, const Place& place,
                       const std::string& spritePath, std::function<void()> onClick, Color color) {
    engine::UIImage& image = Image(parent, std::move(name), place, spritePath, color);
    // Put on the image's own object, so a single object holds the rectangle, the picture and the
    // press handling.
    auto& button = image.object().AddBehaviour<engine::Button>();
    // An empty function would throw when called, so it is left out; handlers can still be added to
    // the returned button.
    if (onClick) button.onClick.Add(std::move(onClick));
    return button;
}

}  // namespace ui
