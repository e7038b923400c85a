/*
 * Lets a page choose between two switches, one switch or none, and set the step time.
 * AddSwitchSettings builds two toggles and a step button, and puts a SwitchSettings behaviour on
 * the button. On its first frame that behaviour shows the saved mode and starts listening to the
 * toggles and to language changes. Choices are saved as they are made, and the button's label is
 * rewritten from the saved step.
 */
#include "popups/switch_settings.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"
#include "popups/popup_look.h"
#include "shell/switch_access.h"
#include "shell/ui_build.h"

// The wiring waits for the first frame because AddSwitchSettings fills in two, one and stepLabel
// only after the behaviour has been added.
void SwitchSettings::OnFirstFrame() {
    engine::Runtime& rt = runtime();
    const SwitchMode mode = SwitchModeWanted(rt);
    engine::Handle<SwitchSettings> self(this);
    // The saved choice shows first; the listeners go on after, so opening changes nothing.
    if (auto* t = two.get()) {
        t->SetIsOnWithoutNotify(mode == SwitchMode::Two);
        t->onValueChanged.Add([&rt, self](bool on) {
            SetSwitchMode(rt, on ? SwitchMode::Two : SwitchMode::None);
            // The other toggle is cleared without notifying. Otherwise, ticking two while one is
            // on would save Two, then run the other listener with false, which would save None
            // over it. Unticking the chosen toggle does save None, so both may be off.
            if (on && self && self->one) self->one->SetIsOnWithoutNotify(false);
        });
    }
    if (auto* t = one.get()) {
        t->SetIsOnWithoutNotify(mode == SwitchMode::One);
        t->onValueChanged.Add([&rt, self](bool on) {
            SetSwitchMode(rt, on ? SwitchMode::One : SwitchMode::None);
            if (on && self && self->two) self->two->SetIsOnWithoutNotify(false);
        });
    }
    languageListener_ = LanguageManager::Of(rt).RegisterLangChangeEvent([self] {
        if (self) self->ShowStep();
    });
    listening_ = true;
    ShowStep();
}

void SwitchSettings::OnDestroyed() {
    // A behaviour destroyed before its first frame has registered nothing, and listening_ keeps it
    // from handing back an id it never got.
    if (listening_) LanguageManager::Of(runtime()).UnregisterLangChangeEvent(languageListener_);
    listening_ = false;
}

void SwitchSettings::NextStep() {
    // The step is read from the store and saved back before ShowStep, which reads it again; in the
    // other order the label would show the old time.
    SetSwitchStep(runtime(), NextSwitchStep(SwitchStepWanted(runtime())));
    ShowStep();
}

void SwitchSettings::ShowStep() {
    engine::UIText* label = stepLabel.get();
    if (!label) return;
    LanguageManager& words = LanguageManager::Of(runtime());
    std::string text = words.GetWord("switch_step");
    const std::string token = "{seconds}";
    // Only the first {seconds} is replaced, and a translation without it is shown as it stands.
    // The decimal mark comes from the dictionary too, so the number follows the language.
    if (const auto at = text.find(token); at != std::string::npos)
        text.replace(at, token.size(),
                     SecondsText(SwitchStepWanted(runtime()), words.GetWord("decimal_mark")));
    label->SetText(text);
}

namespace look = popup_look;

SwitchControls AddSwitchSettings(engine::SceneObject& page, engine::Handle<UIBehaviour> owner,
                                 float labelSize) {
    // Both toggles are made at this one place, and the caller gets them back in SwitchControls
    // together with the step button's object, to lay them out.
    const ui::Place toggle = ui::Place::At({0.5f, 1}, {}, {260, 260});
    SwitchControls made;
    made.two =
        &look::IconToggle(page, "TwoSwitchesToggle", toggle, "ui/common/btn_switch_two_off",
                          "ui/common/btn_switch_two_on", "two_switches", look::kBlue, labelSize);
    made.one =
        &look::IconToggle(page, "OneSwitchToggle", toggle, "ui/common/btn_switch_one_off",
                          "ui/common/btn_switch_one_on", "one_switch", look::kBlue, labelSize);
    look::SoundOnChange(*made.two, owner);
    look::SoundOnChange(*made.one, owner);
    // Its words are written by SwitchSettings, with the time in them.
    engine::Button& step =
        look::LabelButton(page, "SwitchStep", ui::Place::At({0.5f, 1}, {}, {800, 170}), "",
                          look::kBlue, {owner}, nullptr, true);
    auto& behaviour = step.object().AddBehaviour<SwitchSettings>();
    engine::Handle<SwitchSettings> self(&behaviour);
    // LabelButton was given no click handler because the behaviour lives on the button's own
    // object and so could not exist before it.
    step.onClick.Add([self] {
        if (self) self->NextStep();
    });
    behaviour.two = made.two;
    behaviour.one = made.one;
    // The text is found by the child name "Label". Without that child stepLabel stays unset, and
    // ShowStep returns early while the button still changes the step.
    if (engine::SceneObject* label = step.object().Find("Label")) {
        behaviour.stepLabel = label->GetBehaviour<engine::UIText>();
        look::OneLine(*behaviour.stepLabel);
    }
    made.step = &step.object();
    return made;
}
