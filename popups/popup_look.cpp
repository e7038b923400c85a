/*
 * Builds the popups' shared pieces, such as cards, words, buttons and toggles, from plain panels
 * and sprites. Shape stacks a shadow, an outline and a fill, whose corners RoundedCorners cuts by
 * rewriting the mesh; cards and label buttons are made from it. FitToParent scales or resizes a
 * card's root to its parent. Where sprites are missing, the sprite controls fall back to drawn
 * shapes.
 */
#include "popups/popup_look.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "localization/set_localized_text.h"
#include "shell/button_feedbacks.h"
#include "shell/title_band.h"
#include "shell/touch_floor.h"
    
    // Replaces the image's mesh with a fan of triangles from the centre to a rounded rim. With 8
    // segments, each corner gives 9 rim points, so 36 triangles and 108 vertices. A mesh of fewer
    // than three vertices is left as it is.
    void
    RoundedCorners::ModifyMesh(engine::UIMesh& mesh) {
    if (mesh.size() < 3) return;
    float x0 = mesh[0].position.x, x1 = x0, y0 = mesh[0].position.y, y1 = y0;
    float u0 = mesh[0].uv0.x, u1 = u0, v0 = mesh[0].uv0.y, v1 = v0;
    for (const auto& v : mesh) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        u0 = std::min(u0, v.uv0.x), u1 = std::max(u1, v.uv0.x);
        v0 = std::min(v0, v.uv0.y), v1 = std::max(v1, v.uv0.y);
    }
    const float w = x1 - x0, h = y1 - y0;
    // At most half the shorter side, so opposite corners cannot overlap: a radius of 80 on a 500
    // by 120 box becomes 60 and rounds its ends fully.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    // Leaves a plain rectangle. A positive radius also means that the width and height are above
    // zero, which the divisions in at() rely on.
    if (r <= 0 || segments < 1) return;
    const engine::UIVertex base = mesh[0];
    auto at = [&](float x, float y) {
        // Colour and the rest come from the first vertex, and the texture coordinates are spread
        // evenly over the bounds. This suits a single evenly coloured quad; a gradient or sliced
        // borders would be lost.
        engine::UIVertex v = base;
        v.position = {x, y, base.position.z};
        v.uv0 = {u0 + (u1 - u0) * (x - x0) / w, v0 + (v1 - v0) * (y - y0) / h, 0, 0};
        return v;
    };
    // Corner centres counter-clockwise from the bottom-left, each sweeping a quarter turn.
    const float cx[4] = {x0 + r, x1 - r, x1 - r, x0 + r};
    const float cy[4] = {y0 + r, y0 + r, y1 - r, y1 - r};
    std::vector<engine::UIVertex> rim;
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s <= segments; ++s) {
            // Corner 0 runs from half a turn (left) to three quarters (down), and each next corner
            // starts where the last one ended. The product with 0.5f comes before the division, so
            // it is not an integer division.
            const float a = 3.14159265f * (1.0f + 0.5f * c + 0.5f * s / segments);
            rim.push_back(at(cx[c] + r * std::cos(a), cy[c] + r * std::sin(a)));
        }
    const engine::UIVertex centre = at((x0 + x1) / 2, (y0 + y1) / 2);
    engine::UIMesh out;
    out.reserve(rim.size() * 3);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        out.push_back(centre);
        out.push_back(rim[i]);
        // The modulo joins the last rim point to the first and closes the shape.
        out.push_back(rim[(i + 1) % rim.size()]);
    }
    mesh = std::move(out);
}

// Sizes and scales the object for its parent in one of two ways. On a phone with
// wholeScreenOnPhone it takes the parent's size less the margins, at scale 1. Otherwise it keeps
// its designed width, may grow taller up to tallest, and is scaled down evenly until it fits. It
// writes just what has changed.
void FitToParent::Fit() {
    auto* own = object().GetBehaviour<engine::RectTransform>();
    if (!own) return;
    const engine::RectF parent = own->parentRect();
    engine::Vec2 size = own->sizeOffset();
    if (size.x <= 0 || size.y <= 0 || parent.width <= 0 || parent.height <= 0) return;
    // Remembered once, before anything below resizes the object; later the size offset may hold a
    // fitted size instead of the designed one.
    if (designedHeight_ <= 0) designedHeight_ = size.y;
    if (designedWidth_ <= 0) designedWidth_ = size.x;
    if (wholeScreenOnPhone) {
        const bool phone = layout::PhoneSized(layout::CurrentDisplay(runtime()));
        const engine::Vec2 whole{parent.width - 2 * margin, parent.height - 2 * margin};
        size = phone ? whole : engine::Vec2{designedWidth_, designedHeight_};
        if (phone) {
            if (own->sizeOffset() != size) own->SetSizeOffset(size);
            if (std::abs(object().localScale().x - 1) > 1e-4f) object().SetLocalScale({1, 1, 1});
            return;
        }
        if (std::abs(own->sizeOffset().x - size.x) > 0.5f) own->SetSizeOffset(size);
    }
    if (tallest > designedHeight_) {
        // The scale the width alone would need. Dividing the free height by it gives the height in
        // unscaled units. With 1150 by 2000 free, a card 2300 wide and 1690 high has a scale of
        // 0.5 and room for 4000; if tallest is 4225 it becomes 4000 high and then fills both
        // directions at 0.5.
        const float across = std::min(1.0f, (parent.width - 2 * margin) / size.x);
        const float room = (parent.height - 2 * margin) / std::max(across, 1e-3f);
        const float height = std::clamp(room, designedHeight_, tallest);
        if (std::abs(height - size.y) > 0.5f) {
            size.y = height;
            own->SetSizeOffset(size);
        }
    }
    // One scale for both axes keeps the proportions, and the 1 in the list stops a small card from
    // being enlarged.
    const float s = std::min(
        {1.0f, (parent.width - 2 * margin) / size.x, (parent.height - 2 * margin) / size.y});
    // Margins wider than the parent would give zero or a negative scale, which is skipped.
    if (s > 0 && std::abs(object().localScale().x - s) > 1e-4f) object().SetLocalScale({s, s, 1});
}

namespace popup_look {

namespace {

// Small enough that the longer languages still fit the row on two lines.
constexpr float kRowLabel = 72;

engine::UIImage& Rounded(engine::SceneObject& parent, std::string name, const ui::Place& place,
                         engine::Color color, float radius) {
    engine::UIImage& image = ui::Panel(parent, std::move(name), place, color);
    image.object().AddBehaviour<RoundedCorners>().radius = radius;
    return image;
}

}  // namespace

// The shadow is made first, as a sibling, so it lies behind the outline. It and the fill take no
// pointer, which leaves the returned outline as the one target for presses. The fill must stay the
// outline's first child, because callers fetch it as child 0.
engine::UIImage& Shape(engine::SceneObject& parent, std::string name, const ui::Place& place,
                       engine::Color fill, float radius) {
    ui::Place shadow = place;
    shadow.pos = {place.pos.x + 8, place.pos.y - 18};
    Rounded(parent, name + "Shadow", shadow, {0, 0, 0, 0.22f}, radius).SetRaycastTarget(false);
    engine::UIImage& outline = Rounded(parent, name, place, ui::look::kInk, radius);
    const float k = kOutline;
    // A radius smaller by the outline's width keeps both curves on the same centre, so the border
    // is equally thick round the corners.
    Rounded(outline.object(), "Fill", ui::Place::Fill(k, k, k, k), fill, radius - k)
        .SetRaycastTarget(false);
    return outline;
}

engine::UIImage& Card(engine::SceneObject& root, engine::Vec2 size) {
    // The size is set before FitToParent is added, since that behaviour takes the size it first
    // finds as the designed one.
    ui::RectOf(root).SetSizeOffset(size);
    root.AddBehaviour<FitToParent>();
    engine::UIImage& card = Shape(root, "Card", ui::Place::Fill(), ui::look::kWhite, 90);
    return card;
}

engine::UIText& Word(engine::SceneObject& parent, std::string name, const ui::Place& place,
                     const std::string& key, float size, engine::Color color) {
    // The key goes in as the text itself, and SetLocalizedText is added without being given one.
    engine::UIText& text = ui::Text(parent, std::move(name), place, key, size, color);
    text.object().AddBehaviour<SetLocalizedText>();
    return text;
}

ui::Place TitlePlace(float y, float height) {
    // Symmetric, so the title stays centred on the screen.
    const float clear = 2 * (ui::kCornerInset + ui::kCornerButton / 2 + 20);
    return {{0, 1}, {1, 1}, {0, y}, {-clear, height}};
}

// Call it once the font size is set: the minimum is 40 percent of the size at that moment, so 100
// may shrink to 40.
void OneLine(engine::UIText& text) {
    text.SetWrap(false);
    text.SetMinFontSize(text.fontSize() * 0.4f);
}

engine::UIText& ScreenTitle(engine::SceneObject& screen, const std::string& key, float y,
                            float height) {
    engine::UIText& title = Word(screen, "Title", TitlePlace(y, height), key, ui::look::kTitle);
    OneLine(title);
    auto& band = title.object().AddBehaviour<TitleBand>();
    // Half the width TitlePlace takes off, with the sign turned, which is the space kept clear at
    // each side.
    band.corner = -TitlePlace(y, height).size.x / 2;
    band.edge = ui::look::kEdge;
    return title;
}

engine::Button& LabelButton(engine::SceneObject& parent, std::string name, const ui::Place& place,
                            const std::string& label, engine::Color color, const Sound& sound,
                            std::function<void()> onClick, bool literal) {
    // Up to a height of 160 the ends are half circles; a button 220 high keeps corners of 80.
    engine::UIImage& outline = Shape(parent, name, place, color, std::min(place.size.y / 2, 80.0f));
    auto& button = outline.object().AddBehaviour<engine::Button>();
    button.targetGraphic = outline.object().child(0)->GetBehaviour<engine::UIImage>();
    ui::GiveFeel(button, sound.owner, sound.kind);
    // An empty function is not added, as calling one would throw.
    if (onClick) button.onClick.Add(std::move(onClick));
    const ui::Place fill = ui::Place::Fill(20, 10, 20, 10);
    // Half the button's height, but no more than the usual label size: a button 100 high gets 50
    // at most.
    const float size = std::min(ui::look::kLabel, place.size.y * 0.5f);
    if (literal)
        ui::Text(outline.object(), "Label", fill, label, size, ui::look::kWhite);
    else
        Word(outline.object(), "Label", fill, label, size, ui::look::kWhite);
    return button;
}

engine::Button& SpriteButton(engine::SceneObject& parent, std::string name, const ui::Place& place,
                             const std::string& spritePath, const std::string& fallbackLabel,
                             engine::Color fallbackColor, const Sound& sound,
                             std::function<void()> onClick) {
    // The fallback label is passed as literal text, so a sign such as the close cross is not
    // looked up as a key.
    if (!ui::Sprite(spritePath))
        return LabelButton(parent, std::move(name), place, fallbackLabel, fallbackColor, sound,
                           std::move(onClick), true);
    engine::Button& b = ui::PushButton(parent, std::move(name), place, spritePath, sound.owner,
                                       sound.kind, std::move(onClick));
    b.object().GetBehaviour<engine::UIImage>()->SetPreserveAspect(true);
    return b;
}

engine::Button& CloseButton(engine::SceneObject& card, engine::Handle<UIBehaviour> owner,
                            std::function<void()> onClick) {
    const ui::Place place = ui::Place::At({1, 1}, {-50, -50}, {kClose, kClose});
    engine::Button& b = SpriteButton(card, "Close", place, "ui/common/btn_close", "\u00d7", kRed,
                                     {std::move(owner), ui::ClickSound::Back}, std::move(onClick));
    // The cross of the drawn fallback is enlarged beyond the size LabelButton chose for words.
    if (engine::SceneObject* label = b.object().Find("Label"))
        label->GetBehaviour<engine::UIText>()->SetFontSize(150);
    ui::TakeBackKey(b);
    return b;
}

engine::Toggle& IconToggle(engine::SceneObject& parent, std::string name, const ui::Place& place,
                           const std::string& offSprite, const std::string& onSprite,
                           const std::string& key, engine::Color onColor, float labelSize) {
    // Both sprites are needed, or the toggle could show just one of its states. The off picture is
    // the base, and the on picture lies over it as the checkmark.
    if (ui::Sprite(offSprite) && ui::Sprite(onSprite)) {
        engine::UIImage& off = ui::Image(parent, name, place, offSprite);
        off.SetPreserveAspect(true);
        auto& toggle = off.object().AddBehaviour<engine::Toggle>();
        off.object().AddBehaviour<ButtonFeedbacks>();
        engine::UIImage& on = ui::Image(off.object(), "Checkmark", ui::Place::Fill(), onSprite);
        on.SetPreserveAspect(true);
        on.SetRaycastTarget(false);
        toggle.checkmark = &on;
        toggle.targetGraphic = &on;
        // Hangs below the icon, from 20 to 140 under its bottom edge, so whoever places the toggle
        // must leave that room.
        Word(off.object(), "Label", ui::Place::At({0.5f, 0}, {0, -80}, {place.size.x + 200, 120}),
             key, labelSize);
        return toggle;
    }
    engine::UIImage& outline = Shape(parent, name, place, kGrey, 90);
    auto& toggle = outline.object().AddBehaviour<engine::Toggle>();
    outline.object().AddBehaviour<ButtonFeedbacks>();
    const float k = kOutline;
    engine::UIImage& on =
        Rounded(outline.object(), "Checkmark", ui::Place::Fill(k, k, k, k), onColor, 90 - k);
    on.SetRaycastTarget(false);
    toggle.checkmark = &on;
    toggle.targetGraphic = &on;
    Word(outline.object(), "Label", ui::Place::At({0.5f, 0}, {0, 90}, {place.size.x - 40, 120}),
         key, ui::look::kLabel, ui::look::kWhite);
    return toggle;
}

void SoundOnChange(engine::Toggle& toggle, engine::Handle<UIBehaviour> owner) {
    toggle.onValueChanged.Add([owner](bool) {
        // Played through a call with no delay rather than directly, so that listeners added later,
        // such as the one that saves the sound setting, run first. The owner is tested again
        // inside, as it may have gone by then.
        if (owner)
            owner->CallAfter("ToggleSound", 0, [owner] {
                if (owner) SoundManager::Of(owner->runtime()).PlaySound("ui_toggle");
            });
    });
}

engine::Toggle& CheckRow(engine::SceneObject& parent, std::string name, const ui::Place& place,
                         const std::string& key) {
    engine::UIImage& row = Rounded(parent, name, place, kSoft, 60);
    auto& toggle = row.object().AddBehaviour<engine::Toggle>();
    row.object().AddBehaviour<ButtonFeedbacks>();
    if (ui::Sprite("ui/common/toggle_off") && ui::Sprite("ui/common/toggle_on")) {
        // A row 160 high gets a switch of 240 by 120 that covers 30 to 270 from the left. The
        // label then runs from 330 to 10 short of the right edge.
        const float h = place.size.y - 40, w = h * 2;
        const ui::Place at = ui::Place::At({0, 0.5f}, {w / 2 + 30, 0}, {w, h});
        engine::UIImage& off = ui::Image(row.object(), "Switch", at, "ui/common/toggle_off");
        // The pictures let presses through to the row, so the whole row works the toggle.
        off.SetRaycastTarget(false);
        engine::UIImage& on =
            ui::Image(off.object(), "Checkmark", ui::Place::Fill(), "ui/common/toggle_on");
        on.SetRaycastTarget(false);
        toggle.checkmark = &on;
        const float left = w + 80;
        ui::Place label{{0, 0}, {1, 1}, {left / 2, 0}, {-left - 20, 0}};
        Word(row.object(), "Label", label, key, kRowLabel)
            .SetAlignment(engine::TextAnchor::MiddleLeft);
        return toggle;
    }
    // A row 160 high gets a box of 130 from 20 to 150, and its label starts at 200.
    const float box = place.size.y - 30;
    engine::UIImage& frame =
        Shape(row.object(), "Box", ui::Place::At({0, 0.5f}, {box / 2 + 20, 0}, {box, box}),
              ui::look::kWhite, 40);
    frame.SetRaycastTarget(false);
    const float k = kOutline + 22;
    engine::UIImage& tick =
        Rounded(frame.object(), "Checkmark", ui::Place::Fill(k, k, k, k), kGreen, 24);
    tick.SetRaycastTarget(false);
    toggle.checkmark = &tick;
    const float left = box + 60;
    ui::Place label{{0, 0}, {1, 1}, {left / 2, 0}, {-left - 20, 0}};
    Word(row.object(), "Label", label, key, kRowLabel).SetAlignment(engine::TextAnchor::MiddleLeft);
    return toggle;
}

}  // namespace popup_look
