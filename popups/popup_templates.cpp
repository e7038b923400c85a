/*
 * Builds the settings, rate and exit popups in code. Each template's builder adds the popup's
 * behaviour to the root, lays a card over it and hangs the texts, toggles and buttons on that
 * card. The behaviour does the work, while the controls only call it, through handles tested
 * first, so a press that outlives its popup does nothing. Toggles are stored in the behaviour's
 * own fields, which is how it reaches them later. Debug builds give the settings card extra height
 * and a block of language buttons.
 */
#include "popups/popup_templates.h"

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "localization/language_manager.h"
#include "popups/exit_popup.h"
#include "popups/info_popup.h"
#include "popups/popup_look.h"
#include "popups/rate_popup.h"

namespace {

namespace look = popup_look;

using look::AddClose;
using look::SoundOnChange;

#ifndef NDEBUG
// Development only: one button per dictionary language.
void LanguageButtons(engine::SceneObject& card, InfoPopup& popup) {
    std::vector<std::string> codes = LanguageManager::Of(popup.runtime()).loadedLanguages;
    // With no languages loaded a fixed list of ten stands in, so there are buttons to press either
    // way.
    if (codes.empty()) codes = {"pt", "es", "en", "fr", "de", "it", "nl", "pl", "ru", "tr"};
    engine::SceneObject& group =
        ui::Rect(card, "Languages", ui::Place::At({0.5f, 0}, {0, 330}, {1600, 560}));
    look::Word(group, "Label", ui::Place::At({0.5f, 1}, {0, -50}, {1400, 100}), "language",
               ui::look::kSmall);
    engine::Handle<InfoPopup> self(&popup);
    constexpr float w = 230, h = 180, gap = 30;
    const int perRow = 5;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int row = static_cast<int>(i) / perRow, col = static_cast<int>(i) % perRow;
        // Columns are centred by col - 2, which runs from -2 to 2, and the cells lie 260 apart
        // across and 210 down. The eighth code, i = 7, gets row 1 and col 2, so it sits at x = 0,
        // y = -430.
        const ui::Place place =
            ui::Place::At({0.5f, 1}, {(col - 2) * (w + gap), -220 - row * (h + gap)}, {w, h});
        const std::string code = codes[i];
        // The final true makes the label literal: the button shows the code itself, where a
        // dictionary key would be looked up. The lambda holds its own copy of the code because the
        // list is gone once this function returns.
        look::LabelButton(
            group, "Lang_" + code, place, code, look::kBlue, {self},
            [self, code] {
                if (self) self->ChangeLanguage(code);
            },
            true);
    }
}
// 520 more than the release card, room for the language block placed from the bottom edge. The
// title and toggles are placed from the top, so they sit alike in both builds.
constexpr float kInfoHeight = 1640;
#else
constexpr float kInfoHeight = 1120;
#endif

}  // namespace

engine::TemplateRef InfoPopupTemplate() {
    return engine::MakeTemplate("InfoPopup", [](engine::SceneObject& root) {
        auto& popup = root.AddBehaviour<InfoPopup>();
        engine::Handle<InfoPopup> self(&popup);
        // Card returns the fill image, and its object is the parent of everything below, so places
        // are measured against the card and not the whole root.
        engine::SceneObject& card = look::Card(root, {1600, kInfoHeight}).object();
        look::OneLine(look::Word(card, "Title", ui::Place::At({0.5f, 1}, {0, -150}, {1200, 170}),
                                 "settings", ui::look::kTitle));
        const ui::Place music = ui::Place::At({0.5f, 1}, {-300, -500}, {400, 400});
        const ui::Place sfx = ui::Place::At({0.5f, 1}, {300, -500}, {400, 400});
        popup.musicToggle = &look::IconToggle(card, "MusicToggle", music, "ui/common/btn_music_off",
                                              "ui/common/btn_music_on", "music", look::kBlue);
        popup.sfxToggle = &look::IconToggle(card, "SfxToggle", sfx, "ui/common/btn_sound_off",
                                            "ui/common/btn_sound_on", "sounds", look::kOrange);
        SoundOnChange(*popup.musicToggle, self);
        SoundOnChange(*popup.sfxToggle, self);
#ifndef NDEBUG
        LanguageButtons(card, popup);
#endif
        AddClose(card, self);
    });
}

// RatePopup::TryOpen asks the screen controller for the popup by this same name, so the two
// strings must change together.
engine::TemplateRef RatePopupTemplate() {
    return engine::MakeTemplate("RatePopup", [](engine::SceneObject& root) {
        auto& popup = root.AddBehaviour<RatePopup>();
        popup.forGrownUps = true;
        engine::Handle<RatePopup> self(&popup);
        engine::SceneObject& card = look::Card(root, {1800, 1300}).object();
        // Long questions in some languages: one line of a smaller size beats two that overlap.
        look::OneLine(look::Word(card, "Title", ui::Place::At({0.5f, 1}, {0, -160}, {1500, 170}),
                                 "rate_title", look::kLongTitle));
        look::Word(card, "Text", ui::Place::At({0.5f, 1}, {0, -400}, {1500, 260}), "rate_text",
                   ui::look::kSmall);
        // The press only starts the age gate; closing the popup is left to BtnRateNowFinish, once
        // the gate has been solved.
        look::LabelButton(card, "RateNow", ui::Place::Center({0, -80}, {900, 250}), "rate_now",
                          look::kGreen, {self}, [self] {
                              if (self) self->BtnRateNow();
                          });
        // RatePopup::Init reads this handle to show the saved choice and to listen for changes.
        // Left unset, the box would still tick but nothing would be saved.
        popup.toggle =
            &look::CheckRow(card, "DontRemind", ui::Place::At({0.5f, 0}, {0, 200}, {1400, 220}),
                            "rate_dont_remind");
        SoundOnChange(*popup.toggle, self);
        AddClose(card, self);
    });
}

engine::TemplateRef ExitPopupTemplate() {
    return engine::MakeTemplate("ExitPopup", [](engine::SceneObject& root) {
        auto& popup = root.AddBehaviour<ExitPopup>();
        engine::Handle<ExitPopup> self(&popup);
        engine::SceneObject& card = look::Card(root, {1800, 1000}).object();
        look::Word(card, "Question", ui::Place::At({0.5f, 1}, {0, -300}, {1600, 340}),
                   "exit_question", ui::look::kTitle);
        // The two answers stand 660 apart and are 560 wide, which leaves a gap of 100 between
        // them.
        look::LabelButton(card, "Quit", ui::Place::At({0.5f, 0}, {-330, 230}, {560, 250}), "yes",
                          look::kOrange, {self}, [self] {
                              if (self) self->runtime().Quit();
                          });
        // Staying is the same as closing, so it makes the same Close(false) call as the close
        // button and plays the back sound too.
        look::LabelButton(card, "Stay", ui::Place::At({0.5f, 0}, {330, 230}, {560, 250}), "no",
                          look::kGreen, {self, ui::ClickSound::Back}, [self] {
                              if (self) self->Close(false);
                          });
        AddClose(card, self);
    });
}
