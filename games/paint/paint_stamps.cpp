/*
 * Keeps a painting's stamps in two forms, as scene objects under the stamp area and as JSON text.
 * A parsed stamp is plain data with no object; CreateWorldObject builds the object and fills both
 * handles, after which UpdatePosition and Destroy work through them. Only name, position and order
 * go into the text, so objects have to be built again after a load.
 */
#include "games/paint/paint_stamps.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/storage/json.h"
#include "engine/ui/rect_transform.h"
#include "games/paint/texture_painter.h"

CanvasStamp::CanvasStamp(std::string spriteName, engine::Vec3 anchoredPosition, std::int32_t order_)
    : name(std::move(spriteName)), pos{anchoredPosition.x, anchoredPosition.y}, order(order_) {}

// The two handles are set before UpdatePosition runs, because it returns at once while `element`
// is empty.
void CanvasStamp::CreateWorldObject(engine::RectTransform& container,
                                    engine::SpritePtr stampSprite) {
    // Children of the stamp area are drawn and snapshot with the painting.
    engine::SceneObject& o = container.object().CreateChild(name + " " + std::to_string(order));
    auto& sprite = o.AddBehaviour<StampRenderer>();
    sprite.SetSprite(std::move(stampSprite));
    engine::RectTransform* rect = o.GetBehaviour<engine::RectTransform>();
    if (!rect) rect = &o.AddBehaviour<engine::RectTransform>();
    // Takes the size from the sprite itself; with no sprite the rect keeps the size it has.
    if (const auto& s = sprite.sprite()) rect->SetSizeOffset(s->size());
    o.SetLocalScale({1, 1, 1});
    sceneObject = &o;
    element = rect;
    UpdatePosition();
}

void CanvasStamp::UpdatePosition() {
    if (!element) return;
    element->SetAnchoredPosition(pos);
    engine::SceneObject& o = element->object();
    // Read after the anchored position is set, so that writing the depth puts back the current x
    // and y. Order 3 gives a depth of -6.
    const engine::Vec3 p = o.localPosition();
    // Later stamps lie nearer the viewer.
    o.SetLocalPosition({p.x, p.y, -2.0f * float(order)});
}

// Removes the shown object only; the name, position and order stay in this struct.
void CanvasStamp::Destroy() {
    if (sceneObject) engine::Destroy(*sceneObject);
}

std::string StampArrayToJson(const StampArray& array) {
    engine::OrderedJson list = engine::OrderedJson::array();
    for (const auto& s : array.stamps) {
        engine::OrderedJson pos;
        pos["x"] = s.pos.x;
        pos["y"] = s.pos.y;
        engine::OrderedJson entry;
        entry["name"] = s.name;
        entry["pos"] = std::move(pos);
        entry["order"] = s.order;
        list.push_back(std::move(entry));
    }
    engine::OrderedJson root;
    root["stamps"] = std::move(list);
    return engine::DumpJson(root);
}

std::optional<StampArray> StampArrayFromJson(std::string_view text) {
    const std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json) return std::nullopt;
    const engine::Json* list = engine::GetArray(*json, "stamps");
    // No "stamps" array gives none, while an empty array gives a StampArray without stamps;
    // callers can tell unreadable text from a painting with no stamps.
    if (!list) return std::nullopt;
    StampArray out;
    for (const engine::Json& entry : *list) {
        if (!entry.is_object()) continue;
        CanvasStamp s;
        s.name = engine::GetString(entry, "name");
        if (const engine::Json* pos = engine::GetObject(entry, "pos"))
            s.pos = {engine::GetFloat(*pos, "x"), engine::GetFloat(*pos, "y")};
        s.order = engine::GetInt(entry, "order");
        out.stamps.push_back(std::move(s));
    }
    return out;
}

std::size_t KeepFirstStamps(StampArray& array, std::size_t room) {
    // Returning here also keeps the unsigned subtraction below from wrapping. With 5 stamps and
    // room for 3, the last 2 are erased and 2 is returned.
    if (array.stamps.size() <= room) return 0;
    const std::size_t dropped = array.stamps.size() - room;
    array.stamps.erase(array.stamps.begin() + static_cast<std::ptrdiff_t>(room),
                       array.stamps.end());
    return dropped;
}
