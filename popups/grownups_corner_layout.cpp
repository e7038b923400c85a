#include "popups/grownups_corner_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "shell/touch_floor.h"

namespace {

constexpr float kMargin = 60;      // from the screen's edges, on a phone, as FitToParent keeps
constexpr float kGap = 30;         // between neighbours
constexpr float kLanguageH = 160;  // a language button's height
constexpr float kLanguageW = 500;  // and its width, in rows across
constexpr float kButtonH = 170;
constexpr float kToggle = 260;
constexpr float kToggleLabel = 200;  // the word under a switch

// Places a control from the top centre of its parent, with the shadow drawn beside it.
void Put(engine::RectTransform* rect, engine::Vec2 pos, engine::Vec2 size) {
    if (!rect) return;
    engine::SetPlacement(*rect, {0.5f, 1}, {0.5f, 1}, pos, size);
    engine::SceneObject* parent = rect->object().parent();
    if (engine::SceneObject* shadow =
            parent ? parent->Find(rect->object().name() + "Shadow") : nullptr)
        if (auto* s = shadow->GetBehaviour<engine::RectTransform>())
            engine::SetPlacement(*s, {0.5f, 1}, {0.5f, 1}, pos + engine::Vec2{8, -18}, size);
}

}  // namespace

float GrownUpsCornerLayout::Languages(float top, float width, int columns) {
    const float cell = std::min(kLanguageW, (width - float(columns - 1) * kGap) / float(columns));
    const float row = float(columns) * cell + float(columns - 1) * kGap;
    // "As the device" (the first) takes two places: its words are the longest.
    const int wide = columns >= 2 ? 2 : 1;
    int slot = 0;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const int span = i == 0 ? wide : 1;
        if (slot % columns + span > columns) slot += columns - slot % columns;
        const int col = slot % columns, line = slot / columns;
        const float w = float(span) * cell + float(span - 1) * kGap;
        Put(languages[i].get(),
            {-row / 2 + float(col) * (cell + kGap) + w / 2,
             top - kLanguageH / 2 - float(line) * (kLanguageH + kGap)},
            {w, kLanguageH});
        slot += span;
    }
    const int lines = (slot + columns - 1) / columns;
    return float(lines) * (kLanguageH + kGap);
}

void GrownUpsCornerLayout::ToggleLabels(float width) {
    for (engine::RectTransform* t :
         {music.get(), sounds.get(), calm.get(), hand.get(), twoSwitches.get(), oneSwitch.get()}) {
        engine::SceneObject* label = t ? t->object().Find("Label") : nullptr;
        auto* r = label ? label->GetBehaviour<engine::RectTransform>() : nullptr;
        auto* text = label ? label->GetBehaviour<engine::UIText>() : nullptr;
        if (!r || !text || std::fabs(r->sizeOffset().x - width) < 0.5f) continue;
        engine::SetPlacement(*r, {0.5f, 0}, {0.5f, 0}, r->anchoredPosition(),
                             {width, r->sizeOffset().y});
        // One line, shrinking where a language's word is long.
        text->SetWrap(false);
        text->SetMinFontSize(0.5f * text->fontSize());
    }
}

float GrownUpsCornerLayout::Column(float width) {
    const float inner = width - 2 * kGap;
    float y = -20;
    Put(languageLabel.get(), {0, y - 55}, {inner, 110});
    y -= 130;
    y -= Languages(y, inner, 2) + kGap;
    // Two switches a row, each word keeping to its half of it.
    const float toggle = std::min(kToggle, (inner - kGap) / 2);
    Put(music.get(), {-inner / 4, y - toggle / 2}, {toggle, toggle});
    Put(sounds.get(), {inner / 4, y - toggle / 2}, {toggle, toggle});
    y -= toggle + kToggleLabel;
    Put(calm.get(), {-inner / 4, y - toggle / 2}, {toggle, toggle});
    Put(hand.get(), {inner / 4, y - toggle / 2}, {toggle, toggle});
    y -= toggle + kToggleLabel;
    Put(twoSwitches.get(), {-inner / 4, y - toggle / 2}, {toggle, toggle});
    Put(oneSwitch.get(), {inner / 4, y - toggle / 2}, {toggle, toggle});
    ToggleLabels(inner / 2 - kGap);
    y -= toggle + kToggleLabel;
    Put(switchStep.get(), {0, y - kButtonH / 2}, {std::min(inner, 900.0f), kButtonH});
    y -= kButtonH + 2 * kGap;
    // Five lines of small print on the narrowest phone.
    Put(privacy.get(), {0, y - 330}, {inner, 660});
    y -= 680;
    Put(version.get(), {0, y - 60}, {inner, 120});
    y -= 140;
    for (engine::RectTransform* b : {packs.get(), choices.get(), keep ? keep.get() : storage.get(),
                                     offline.get(), licences.get()}) {
        if (!b) continue;
        Put(b, {0, y - kButtonH / 2}, {std::min(inner, 900.0f), kButtonH});
        y -= kButtonH + kGap;
    }
    return -y + 20;
}

float GrownUpsCornerLayout::Rows(float width) {
    const float inner = width - 2 * kGap;
    float y = -20;
    Put(languageLabel.get(), {0, y - 55}, {std::min(inner, 1700.0f), 110});
    y -= 130;
    const int columns =
        std::clamp(int((std::min(inner, 2200.0f) + kGap) / (kLanguageW + kGap)), 1, 4);
    y -= Languages(y, inner, columns) + 20;
    // The switches two by two on the left of what the app keeps, each word with room for a
    // long language; the version and the buttons under them.
    constexpr float kAcross = 240;
    constexpr float kRowStep = kAcross + 160;  // a switch and its word
    constexpr float kLeft = -880, kRight = -320;
    Put(music.get(), {kLeft, y - 150}, {kAcross, kAcross});
    Put(sounds.get(), {kRight, y - 150}, {kAcross, kAcross});
    Put(calm.get(), {kLeft, y - 150 - kRowStep}, {kAcross, kAcross});
    Put(hand.get(), {kRight, y - 150 - kRowStep}, {kAcross, kAcross});
    Put(twoSwitches.get(), {kLeft, y - 150 - 2 * kRowStep}, {kAcross, kAcross});
    Put(oneSwitch.get(), {kRight, y - 150 - 2 * kRowStep}, {kAcross, kAcross});
    ToggleLabels(kRight - kLeft - kGap);
    Put(privacy.get(), {575, y - 430}, {1030, 700});
    y -= 460 + 2 * kRowStep;
    Put(switchStep.get(), {(kLeft + kRight) / 2, y - 105}, {900, kButtonH});
    y -= 210;
    Put(version.get(), {-885, y - 105}, {440, 120});
    Put(packs.get(), {-470, y - 105}, {380, kButtonH});
    Put(keep ? keep.get() : storage.get(), {140, y - 105}, {800, kButtonH});
    Put(licences.get(), {820, y - 105}, {500, kButtonH});
    y -= 210;
    // The play choices, and where packs come over the network the offline button beside them.
    if (offline) {
        Put(choices.get(), {-590, y - 105}, {900, kButtonH});
        Put(offline.get(), {470, y - 105}, {1100, kButtonH});
    } else {
        Put(choices.get(), {0, y - 105}, {900, kButtonH});
    }
    if (choices || offline) y -= 210;
    return -y;
}

void GrownUpsCornerLayout::Apply() {
    auto* own = object().GetBehaviour<engine::RectTransform>();
    if (!own || !page) return;
    const engine::RectF parent = own->parentRect();
    if (parent.width <= 0 || parent.height <= 0) return;
    const bool phone = layout::PhoneSized(layout::CurrentDisplay(runtime()));
    const bool upright = parent.height > parent.width;
    const engine::Vec2 card =
        phone ? engine::Vec2{parent.width - 2 * kMargin, parent.height - 2 * kMargin} : cardSize;
    if (std::fabs(own->sizeOffset().x - card.x) > 0.5f ||
        std::fabs(own->sizeOffset().y - card.y) > 0.5f)
        own->SetSizeOffset(card);
    if (title) {
        // Clear of the close button at the top-right, so a narrow card keeps its title whole.
        const float right = phone && upright ? 300 : 250;
        engine::SetPlacement(*title, {0, 1}, {1, 1}, {(60 - right) / 2, -150},
                             {-(60 + right), 170});
    }
    const engine::RectF view = page->parentRect();
    float scale = 1;
    if (phone && !upright) {
        // A phone on its side has room to spare around the card's rows: they grow into it.
        const float needed = Rows(view.width);
        scale = std::clamp(std::min(view.height / needed, view.width / cardSize.x), 1.0f, 1.5f);
    }
    const float width = view.width / scale;
    const float needed = phone && upright ? Column(width) : Rows(width);
    const float height = std::max(needed, view.height / scale);
    if (std::fabs(page->sizeOffset().x - (width - view.width)) > 0.5f ||
        std::fabs(page->sizeOffset().y - height) > 0.5f)
        page->SetSizeOffset({width - view.width, height});
    if (std::fabs(page->object().localScale().x - scale) > 1e-4f)
        page->object().SetLocalScale({scale, scale, 1});
}
