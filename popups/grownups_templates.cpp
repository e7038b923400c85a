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
#include "engine/storage/content_delivery.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"
#include "popups/grownups_corner_layout.h"
#include "popups/grownups_popup.h"
#include "popups/kept_packs_popup.h"
#include "popups/notice_popup.h"
#include "popups/popup_look.h"
#include "popups/popup_templates.h"
#include "popups/switch_settings.h"
#include "popups/text_stack.h"
#include "shell/pictures_folder.h"

namespace {

namespace look = popup_look;

// Shared by the corner and the licences. The corner's template also passes it to the layout, so
// the card and its layout agree on one size.
constexpr engine::Vec2 kCorner{2300, 1690};
constexpr engine::Color kPurple{0.58f, 0.40f, 0.90f, 1};
constexpr engine::Vec2 kLanguageButton{500, 160};
constexpr float kLicenceText = 48;
// Four switches side by side: their words a little smaller than the others'.
constexpr float kToggleLabel = 72;
// The least a block holds before it may end, not a limit: a paragraph of 300 lines stays in one
// block, because blocks break at empty lines alone.
constexpr std::size_t kLinesPerBlock = 20;

using look::AddClose;

// One button per language, placed by the corner's layout.
void LanguageGrid(engine::SceneObject& page, GrownUpsPopup& popup, GrownUpsCornerLayout& layout) {
    // The click handlers hold a handle and test it, so a click that comes after the popup has gone
    // does nothing.
    engine::Handle<GrownUpsPopup> self(&popup);
    // The empty code goes first, which puts "as the device" ahead of the languages in both lists
    // filled below.
    std::vector<std::string> codes = {""};
    LanguageManager& languages = LanguageManager::Of(popup.runtime());
    // Comes before loadedLanguages is read and before GetWord is asked for each language's own
    // name.
    languages.Init();
    for (const std::string& c : languages.loadedLanguages) codes.push_back(c);
    for (const std::string& code : codes) {
        // Just the size matters here. The position stays empty because the layout places the
        // button.
        const ui::Place place = ui::Place::At({0.5f, 1}, {}, kLanguageButton);
        auto pick = [self, code] {
            if (self) self->PickLanguage(code);
        };
        const std::string name = code.empty() ? "LanguageDevice" : "Language_" + code;
        // Each language in its own name, whichever language is on; "as the device" follows it.
        engine::Button& b =
            code.empty()
                ? look::LabelButton(page, name, place, "language_device", popup.deviceColor, {self},
                                    pick)
                : look::LabelButton(page, name, place, languages.GetWord(code, "language_name"),
                                    popup.languageColor, {self}, pick, true);
        // The label is looked up by the name LabelButton gives it. A long language name then
        // shrinks on one line instead of wrapping.
        if (engine::SceneObject* label = b.object().Find("Label"))
            look::OneLine(*label->GetBehaviour<engine::UIText>());
        // Shape makes the coloured fill the first child of the outline, so child 0 is the image
        // ShowChoice repaints. Anything put in front of it would be recoloured instead.
        popup.languages.push_back({code, b.object().child(0)->GetBehaviour<engine::UIImage>()});
        layout.languages.emplace_back(&ui::RectOf(b.object()));
    }
}

// The page under the title that scrolls where the sections are taller than the card.
engine::SceneObject& Page(engine::SceneObject& card, GrownUpsCornerLayout& layout) {
    // The top inset is the layout's pageTop, 250 by default, which keeps the scrolled sections out
    // of the title's band.
    engine::SceneObject& view =
        ui::Rect(card, "PageView", ui::Place::Fill(40, 40, 40, layout.pageTop));
    // An invisible panel behind the controls, so that a drag can also start in the gaps between
    // them. It comes before the page, which is therefore drawn over it.
    ui::Panel(view, "DragArea", ui::Place::Fill(), engine::Color::Clear());
    auto& scroll = view.AddBehaviour<engine::ScrollView>();
    // Stretched across the view and hung from its top edge with the pivot at the top, so a change
    // of height moves the bottom edge and leaves the first section in place. 1370 is a starting
    // height.
    engine::SceneObject& page =
        ui::Rect(view, "Page", {{0, 1}, {1, 1}, {0, 0}, {0, 1370}, {0.5f, 1}});
    scroll.content = &ui::RectOf(page);
    layout.page = &ui::RectOf(page);
    return page;
}

// The licences text in blocks of paragraphs stacked in a scroll view: one text of hundreds of
// lines would make one very large mesh. The blocks wrap at the card's width.
void LicenceText(engine::SceneObject& card, const std::string& text) {
    engine::SceneObject& view =
        ui::Rect(card, "LicenceScroll", ui::Place::Fill(100, 100, 100, 330));
    ui::Panel(view, "DragArea", ui::Place::Fill(), engine::Color::Clear());
    auto& scroll = view.AddBehaviour<engine::ScrollView>();
    // Starts with one empty block, so blocks.back() is valid from the first line on and an empty
    // text still gives one block.
    std::vector<std::vector<std::string>> blocks(1);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // A new block at a paragraph break once this one is long enough.
        if (line.empty() && blocks.back().size() >= kLinesPerBlock) blocks.emplace_back();
        // The empty line that starts a new block is stored as its first line. The joining loop
        // below drops it again.
        blocks.back().push_back(line);
    }
    // Line heights round differently at each pixel size: the blocks take the tallest.
    engine::Runtime* rt = engine::Runtime::Current();
    engine::Font* font = rt ? rt->app().Find<engine::Font>() : nullptr;
    // The floor for the ratio, and the value used when there is no runtime or font. A line height
    // of 19 at 10 pixels gives 1.9 and raises it; 56 at 32 gives 1.75 and does not.
    float ratio = 1.8f;
    if (font)
        for (int px : {10, 12, 14, 16, 20, 24, 32, 48, 64})
            ratio = std::max(ratio, font->lineHeight(px) / static_cast<float>(px));
    // Begins with no height and hangs from the top of the view, so the height it gains extends
    // downwards.
    engine::SceneObject& content =
        ui::Rect(view, "Text", {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
    auto& stack = content.AddBehaviour<TextStack>();
    stack.fontSize = kLicenceText;
    stack.lineRatio = ratio;
    // One font size of space between blocks stands in for the empty line lost at each break.
    stack.gap = kLicenceText;
    scroll.content = &ui::RectOf(content);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        std::string block;
        // The newline goes in front of a line once the block has text. The lines "", "a", "", "b"
        // become "a", an empty line and "b": the leading blank vanishes and the inner one stays.
        for (const std::string& line : blocks[i]) block += (block.empty() ? "" : "\n") + line;
        engine::UIText& t = ui::Text(content, "Block" + std::to_string(i), ui::Place::Fill(), block,
                                     kLicenceText, ui::look::kInk, engine::TextAnchor::UpperLeft);
        // The text takes no pointer, so a drag over it reaches the drag area behind.
        t.SetRaycastTarget(false);
    }
}
}  // namespace

// Builds the card and its title first, then the scrolled page with its sections. Each section is
// made with a size but no position, and its rectangle is handed to the layout. Controls that
// depend on the platform are left out where they do not apply, and their layout handles then stay
// empty. The controls start without saved values, which GrownUpsPopup::Init fills in.
engine::TemplateRef GrownUpsPopupTemplate() {
    return engine::MakeTemplate("GrownUpsPopup", [](engine::SceneObject& root) {
        auto& popup = root.AddBehaviour<GrownUpsPopup>();
        popup.forGrownUps = true;
        engine::Handle<GrownUpsPopup> self(&popup);
        // Card also sizes the root and adds the behaviour that fits it to the screen. The contents
        // go on the returned card, not on the root.
        engine::SceneObject& card = look::Card(root, kCorner).object();
        auto& layout = root.AddBehaviour<GrownUpsCornerLayout>();
        layout.cardSize = kCorner;
        engine::UIText& title =
            look::Word(card, "Title", ui::Place::At({0.5f, 1}, {0, -150}, {1700, 170}),
                       "grownups_title", ui::look::kTitle);
        look::OneLine(title);
        // The title belongs to the card rather than the page, so it stays put while the sections
        // scroll.
        layout.title = &ui::RectOf(title.object());
        engine::SceneObject& page = Page(card, layout);
        layout.languageLabel =
            &ui::RectOf(look::Word(page, "LanguageLabel", ui::Place::At({0.5f, 1}, {}, {1700, 110}),
                                   "language", ui::look::kLabel)
                            .object());
        LanguageGrid(page, popup, layout);

        // IconToggle derives the label's width from this size: with sprites, 260 gives a label 460
        // wide, which reaches 100 past the icon on either side.
        const ui::Place toggle = ui::Place::At({0.5f, 1}, {}, {260, 260});
        popup.musicToggle =
            &look::IconToggle(page, "MusicToggle", toggle, "ui/common/btn_music_off",
                              "ui/common/btn_music_on", "music", look::kBlue, kToggleLabel);
        popup.sfxToggle =
            &look::IconToggle(page, "SfxToggle", toggle, "ui/common/btn_sound_off",
                              "ui/common/btn_sound_on", "sounds", look::kOrange, kToggleLabel);
        popup.calmToggle =
            &look::IconToggle(page, "CalmToggle", toggle, "ui/common/btn_calm_off",
                              "ui/common/btn_calm_on", "calm", look::kBlue, kToggleLabel);
        popup.handToggle =
            &look::IconToggle(page, "HandToggle", toggle, "ui/common/btn_hand_off",
                              "ui/common/btn_hand_on", "helping_hand", look::kOrange, kToggleLabel);
        layout.music = &ui::RectOf(popup.musicToggle->object());
        layout.sounds = &ui::RectOf(popup.sfxToggle->object());
        layout.calm = &ui::RectOf(popup.calmToggle->object());
        layout.hand = &ui::RectOf(popup.handToggle->object());
        // These controls go to the layout alone; the popup keeps no handle to them, and its Init
        // does not set them.
        const SwitchControls switches = AddSwitchSettings(page, self, kToggleLabel);
        layout.twoSwitches = &ui::RectOf(switches.two->object());
        layout.oneSwitch = &ui::RectOf(switches.one->object());
        layout.switchStep = &ui::RectOf(*switches.step);
        // Init sets the saved states without notifying, so these listeners stay silent while the
        // popup opens.
        look::SoundOnChange(*popup.musicToggle, self);
        look::SoundOnChange(*popup.sfxToggle, self);
        look::SoundOnChange(*popup.calmToggle, self);
        look::SoundOnChange(*popup.handToggle, self);
        engine::UIText& privacy =
            look::Word(page, "Privacy", ui::Place::At({0.5f, 1}, {}, {1020, 400}), "privacy_text",
                       ui::look::kSmall);
        // Long languages take more lines: they shrink a little rather than run out of the box.
        privacy.SetMinFontSize(0.7f * ui::look::kSmall);
        layout.privacy = &ui::RectOf(privacy.object());

        // Empty until ShowVersion writes the word for "version" in the current language and the
        // number after it.
        popup.versionText = &ui::Text(page, "Version", ui::Place::At({0.5f, 1}, {}, {560, 120}), "",
                                      ui::look::kSmall, ui::look::kInk);
        layout.version = &ui::RectOf(popup.versionText->object());
        const ui::Place button = ui::Place::At({0.5f, 1}, {}, {580, 170});
        look::OneLine(*popup.versionText);
        engine::Button& packs = look::LabelButton(page, "PacksButton", button, "packs_title",
                                                  look::kOrange, {self}, [self] {
                                                      if (self) self->SpawnPopup("PacksPopup");
                                                  });
        if (engine::SceneObject* label = packs.object().Find("Label"))
            look::OneLine(*label->GetBehaviour<engine::UIText>());
        layout.packs = &ui::RectOf(packs.object());
        engine::Button& choices =
            look::LabelButton(page, "PlayChoicesButton", ui::Place::At({0.5f, 1}, {}, {900, 170}),
                              "play_choices", look::kBlue, {self}, [self] {
                                  if (self) self->SpawnPopup("PlayChoicesPopup");
                              });
        if (engine::SceneObject* label = choices.object().Find("Label"))
            look::OneLine(*label->GetBehaviour<engine::UIText>());
        layout.choices = &ui::RectOf(choices.object());
        // Where the browser keeps the saves, in the place a desktop's "keep my paintings" takes.
        popup.storageText = &ui::Text(page, "Storage", ui::Place::At({0.5f, 1}, {}, {820, 170}), "",
                                      ui::look::kSmall, ui::look::kInk);
        // Hidden from the start, so no empty line shows before Init runs. ShowStorage turns it on
        // where the app has a LastingStorage.
        popup.storageText->object().SetActive(false);
        layout.storage = &ui::RectOf(popup.storageText->object());
        engine::Runtime* rt = engine::Runtime::Current();
        // The same service KeptPacksPopup asks to fetch the packs. Without it there would be
        // nothing to start, so the button is not made.
        if (rt && rt->app().Find<engine::ContentDelivery>()) {
            engine::Button& keepPacks =
                look::LabelButton(page, "KeepPacks", ui::Place::At({0.5f, 1}, {}, {1100, 170}),
                                  "keep_packs_offline", look::kGreen, {self}, [self] {
                                      if (self) self->KeepPacks();
                                  });
            if (engine::SceneObject* label = keepPacks.object().Find("Label"))
                look::OneLine(*label->GetBehaviour<engine::UIText>());
            layout.offline = &ui::RectOf(keepPacks.object());
        }
        // A build without a pictures folder gets no button, and layout.keep stays an empty handle
        // that the layout has to allow for.
        if (kHasPicturesFolder) {
            engine::Button& keep = look::LabelButton(
                page, "KeepPaintings", button, "keep_paintings", look::kGreen, {self}, [self] {
                    if (self) self->KeepPaintings();
                });
            if (engine::SceneObject* label = keep.object().Find("Label"))
                look::OneLine(*label->GetBehaviour<engine::UIText>());
            layout.keep = &ui::RectOf(keep.object());
        }
        engine::Button& licences =
            look::LabelButton(page, "Licences", button, "licences", kPurple, {self}, [self] {
                if (self) self->OpenLicences();
            });
        if (engine::SceneObject* label = licences.object().Find("Label"))
            look::OneLine(*label->GetBehaviour<engine::UIText>());
        layout.licences = &ui::RectOf(licences.object());
        // On the card and not on the page, so the way out does not scroll away.
        AddClose(card, self);
    });
}

// Builds a card that holds the whole licences text in a scroll view. The text is read as the popup
// is built, and a failed read still gives a popup that can be closed.
engine::TemplateRef LicencesPopupTemplate() {
    return engine::MakeTemplate("LicencesPopup", [](engine::SceneObject& root) {
        auto& popup = root.AddBehaviour<NoticePopup>();
        popup.forGrownUps = true;
        engine::Handle<NoticePopup> self(&popup);
        engine::SceneObject& card = look::Card(root, kCorner).object();
        // Upright, the text takes the screen's height; on a phone, the whole screen.
        if (auto* fit = root.GetBehaviour<FitToParent>()) {
            // 2.5 times 1690 lets the card grow to 4225 high. On a phone the whole-screen rule
            // comes first and this limit is not used.
            fit->tallest = 2.5f * kCorner.y;
            fit->wholeScreenOnPhone = true;
        }
        // Across the card, clear of the close button at either side, so a narrow phone's title
        // shrinks rather than run under it.
        look::OneLine(look::Word(card, "Title",
                                 {{0, 1}, {1, 1}, {0, -150}, {-2 * look::kClose, 170}}, "licences",
                                 ui::look::kTitle));
        engine::Runtime* rt = engine::Runtime::Current();
        const engine::Resources* resources = rt ? rt->app().Find<engine::Resources>() : nullptr;
        // A missing Resources service and a missing file both end as an empty optional and share
        // the handling below.
        std::optional<std::string> text =
            resources ? resources->LoadText("LICENSES") : std::nullopt;
        if (!text) {
            engine::LogError("The licences file LICENSES is missing from the content.");
            // The file's name stands in for the text, so the card is not blank.
            text = "LICENSES";
        }
        LicenceText(card, *text);
        AddClose(card, self);
    });
}

// Builds the bar and an empty message. Fetching starts in KeptPacksPopup::Init and the contents
// come from its OnFrame. Measured from the top of the 1100 high card, the bar covers 345 to 435,
// the message 470 to 770 and the button 790 to 1010, so a taller message would run into the
// button.
engine::TemplateRef KeptPacksPopupTemplate() {
    return engine::MakeTemplate("KeptPacksPopup", [](engine::SceneObject& root) {
        auto& popup = root.AddBehaviour<KeptPacksPopup>();
        engine::Handle<KeptPacksPopup> self(&popup);
        engine::SceneObject& card = look::Card(root, {1900, 1100}).object();
        look::OneLine(look::Word(card, "Title", ui::Place::At({0.5f, 1}, {0, -170}, {1600, 170}),
                                 "keep_packs_offline", ui::look::kTitle));
        engine::UIImage& bar = ui::Panel(
            card, "Bar", ui::Place::At({0.5f, 1}, {0, -390}, {1400, 90}), {1, 1, 1, 0.7f});
        // Filled edge to edge with no insets, so once Show moves the right anchor to the share,
        // the fill's edge lies exactly there.
        engine::UIImage& fill = ui::Panel(bar.object(), "Fill", ui::Place::Fill(), look::kGreen);
        popup.barFill = &ui::RectOf(fill.object());
        popup.message = &ui::Text(card, "Message", ui::Place::At({0.5f, 1}, {0, -620}, {1600, 300}),
                                  "", ui::look::kLabel, ui::look::kInk);
        look::LabelButton(card, "Ok", ui::Place::At({0.5f, 0}, {0, 200}, {560, 220}), "close",
                          look::kGreen, {self}, [self] {
                              if (self) self->Close(false);
                          });
        AddClose(card, self);
    });
}

// Measured from the top of the 1000 high card, the title covers 85 to 255, the text 300 to 600 and
// the button 690 to 910. Longer text has 90 to spare before it meets the button.
engine::TemplateRef ThanksPopupTemplate() {
    return engine::MakeTemplate("ThanksPopup", [](engine::SceneObject& root) {
        auto& popup = root.AddBehaviour<NoticePopup>();
        popup.forGrownUps = true;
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
