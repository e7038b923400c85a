// The grown-ups' corner, the licences and the kept paintings it leads to, and the thank-you after
// rating.
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/font.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"
#include "popups/grownups_popup.h"
#include "popups/notice_popup.h"
#include "popups/popup_look.h"
#include "popups/popup_templates.h"
#include "shell/pictures_folder.h"

namespace {

namespace look = popup_look;

constexpr engine::Vec2 kCorner{2300, 1660};
constexpr engine::Color kPurple{0.58f, 0.40f, 0.90f, 1};
constexpr engine::Vec2 kLanguageButton{500, 140};
constexpr float kLanguageGap = 30;
constexpr int kLanguagesPerRow = 4;
constexpr float kLicenceText = 48;
constexpr std::size_t kLinesPerBlock = 20;

using look::AddClose;

void LanguageGrid(engine::SceneObject& card, GrownUpsPopup& popup) {
    engine::Handle<GrownUpsPopup> self(&popup);
    std::vector<std::string> codes = {""};
    LanguageManager& languages = LanguageManager::Of(popup.runtime());
    languages.Init();
    for (const std::string& c : languages.loadedLanguages) codes.push_back(c);
    const float rowWidth =
        kLanguagesPerRow * kLanguageButton.x + (kLanguagesPerRow - 1) * kLanguageGap;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int row = static_cast<int>(i) / kLanguagesPerRow;
        const int col = static_cast<int>(i) % kLanguagesPerRow;
        const engine::Vec2 at{
            -rowWidth / 2 + kLanguageButton.x / 2 + col * (kLanguageButton.x + kLanguageGap),
            -470 - row * (kLanguageButton.y + kLanguageGap)};
        const std::string code = codes[i];
        const ui::Place place = ui::Place::At({0.5f, 1}, at, kLanguageButton);
        auto pick = [self, code] {
            if (self) self->PickLanguage(code);
        };
        const std::string name = code.empty() ? "LanguageDevice" : "Language_" + code;
        // Each language in its own name, whichever language is on; "as the device" follows it.
        engine::Button& b =
            code.empty()
                ? look::LabelButton(card, name, place, "language_device", popup.deviceColor, {self},
                                    pick)
                : look::LabelButton(card, name, place, languages.GetWord(code, "language_name"),
                                    popup.languageColor, {self}, pick, true);
        if (engine::SceneObject* label = b.object().Find("Label"))
            look::OneLine(*label->GetBehaviour<engine::UIText>());
        popup.languages.push_back({code, b.object().child(0)->GetBehaviour<engine::UIImage>()});
    }
}

// The licences text in blocks of paragraphs stacked in a scroll view: one text of hundreds of
// lines would make one very large mesh.
void LicenceText(engine::SceneObject& card, const std::string& text) {
    engine::SceneObject& view =
        ui::Rect(card, "LicenceScroll", ui::Place::Fill(100, 100, 100, 330));
    ui::Panel(view, "DragArea", ui::Place::Fill(), engine::Color::Clear());
    auto& scroll = view.AddBehaviour<engine::ScrollView>();
    std::vector<std::vector<std::string>> blocks(1);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // A new block at a paragraph break once this one is long enough.
        if (line.empty() && blocks.back().size() >= kLinesPerBlock) blocks.emplace_back();
        blocks.back().push_back(line);
    }
    // Line heights round differently at each pixel size: the box takes the tallest.
    engine::Runtime* rt = engine::Runtime::Current();
    engine::Font* font = rt ? rt->Service<engine::Font>() : nullptr;
    float ratio = 1.8f;
    if (font)
        for (int px : {10, 12, 14, 16, 20, 24, 32, 48, 64})
            ratio = std::max(ratio, font->lineHeight(px) / static_cast<float>(px));
    const float lineHeight = kLicenceText * ratio;
    std::vector<float> heights;
    float total = 0;
    for (const auto& b : blocks) {
        heights.push_back(lineHeight * static_cast<float>(b.size()) + kLicenceText);
        total += heights.back();
    }
    engine::SceneObject& content =
        ui::Rect(view, "Text", {{0, 1}, {1, 1}, {0, 0}, {0, total}, {0.5f, 1}});
    scroll.content = &ui::RectOf(content);
    float top = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        std::string block;
        for (const std::string& line : blocks[i]) block += (block.empty() ? "" : "\n") + line;
        const float h = heights[i];
        engine::UIText& t =
            ui::Text(content, "Block" + std::to_string(i),
                     {{0, 1}, {1, 1}, {0, -top - h / 2}, {-40, h}, {0.5f, 0.5f}}, block,
                     kLicenceText, ui::look::kInk, engine::TextAnchor::UpperLeft);
        t.SetWrap(false);
        t.SetRaycastTarget(false);
        top += h;
    }
}

}  // namespace

engine::TemplateRef GrownUpsPopupTemplate() {
    return engine::MakeTemplate("GrownUpsPopup", [](engine::SceneObject& root) {
        auto& popup = root.AddBehaviour<GrownUpsPopup>();
        engine::Handle<GrownUpsPopup> self(&popup);
        engine::SceneObject& card = look::Card(root, kCorner).object();
        look::OneLine(look::Word(card, "Title", ui::Place::At({0.5f, 1}, {0, -150}, {1700, 170}),
                                 "grownups_title", ui::look::kTitle));
        look::Word(card, "LanguageLabel", ui::Place::At({0.5f, 1}, {0, -320}, {1700, 110}),
                   "language", ui::look::kLabel);
        LanguageGrid(card, popup);

        const ui::Place music = ui::Place::At({0.5f, 0}, {-930, 560}, {260, 260});
        const ui::Place sfx = ui::Place::At({0.5f, 0}, {-600, 560}, {260, 260});
        const ui::Place calm = ui::Place::At({0.5f, 0}, {-270, 560}, {260, 260});
        popup.musicToggle = &look::IconToggle(card, "MusicToggle", music, "ui/common/btn_music_off",
                                              "ui/common/btn_music_on", "music", look::kBlue);
        popup.sfxToggle = &look::IconToggle(card, "SfxToggle", sfx, "ui/common/btn_sound_off",
                                            "ui/common/btn_sound_on", "sounds", look::kOrange);
        popup.calmToggle = &look::IconToggle(card, "CalmToggle", calm, "ui/common/btn_calm_off",
                                             "ui/common/btn_calm_on", "calm", look::kBlue);
        look::SoundOnChange(*popup.musicToggle, self);
        look::SoundOnChange(*popup.sfxToggle, self);
        look::SoundOnChange(*popup.calmToggle, self);
        look::Word(card, "Privacy", ui::Place::At({0.5f, 0}, {530, 540}, {1020, 400}),
                   "privacy_text", ui::look::kSmall);

        popup.versionText =
            &ui::Text(card, "Version", ui::Place::At({0.5f, 0}, {-790, 170}, {560, 120}), "",
                      ui::look::kSmall, ui::look::kInk);
        // Where the browser keeps the saves, in the place a desktop's "keep my paintings" takes.
        popup.storageText =
            &ui::Text(card, "Storage", ui::Place::At({0.5f, 0}, {30, 180}, {820, 170}), "",
                      ui::look::kSmall, ui::look::kInk);
        popup.storageText->object().SetActive(false);
        if (kHasPicturesFolder) {
            engine::Button& keep = look::LabelButton(
                card, "KeepPaintings", ui::Place::At({0.5f, 0}, {30, 180}, {820, 170}),
                "keep_paintings", look::kGreen, {self}, [self] {
                    if (self) self->KeepPaintings();
                });
            if (engine::SceneObject* label = keep.object().Find("Label"))
                look::OneLine(*label->GetBehaviour<engine::UIText>());
        }
        engine::Button& licences =
            look::LabelButton(card, "Licences", ui::Place::At({0.5f, 0}, {770, 180}, {580, 170}),
                              "licences", kPurple, {self}, [self] {
                                  if (self) self->OpenLicences();
                              });
        if (engine::SceneObject* label = licences.object().Find("Label"))
            look::OneLine(*label->GetBehaviour<engine::UIText>());
        AddClose(card, self);
    });
}

engine::TemplateRef LicencesPopupTemplate() {
    return engine::MakeTemplate("LicencesPopup", [](engine::SceneObject& root) {
        auto& popup = root.AddBehaviour<NoticePopup>();
        engine::Handle<NoticePopup> self(&popup);
        engine::SceneObject& card = look::Card(root, kCorner).object();
        // Upright, the text takes the screen's height.
        if (auto* fit = root.GetBehaviour<FitToParent>()) fit->tallest = 2.5f * kCorner.y;
        look::Word(card, "Title", ui::Place::At({0.5f, 1}, {0, -150}, {1600, 170}), "licences",
                   ui::look::kTitle);
        engine::Runtime* rt = engine::Runtime::Current();
        const engine::Resources* resources = rt ? rt->Service<engine::Resources>() : nullptr;
        std::optional<std::string> text =
            resources ? resources->LoadText("LICENSES") : std::nullopt;
        if (!text) {
            engine::LogError("The licences file LICENSES is missing from the content.");
            text = "LICENSES";
        }
        LicenceText(card, *text);
        AddClose(card, self);
    });
}

engine::TemplateRef ThanksPopupTemplate() {
    return engine::MakeTemplate("ThanksPopup", [](engine::SceneObject& root) {
        auto& popup = root.AddBehaviour<NoticePopup>();
        engine::Handle<NoticePopup> self(&popup);
        engine::SceneObject& card = look::Card(root, {1800, 1000}).object();
        look::Word(card, "Title", ui::Place::At({0.5f, 1}, {0, -170}, {1400, 170}), "thanks_title",
                   ui::look::kTitle);
        look::Word(card, "Text", ui::Place::At({0.5f, 1}, {0, -450}, {1500, 300}), "thanks_text",
                   ui::look::kSmall);
        look::LabelButton(card, "Ok", ui::Place::At({0.5f, 0}, {0, 200}, {560, 220}), "close",
                          look::kGreen, {self}, [self] {
                              if (self) self->Close(false);
                          });
        AddClose(card, self);
    });
}
