/*
 * The age gate's object tree is built here: a card with title, instructions, problem line, answer
 * box, ten keys and a close button. The two texts that change are handed to the AgeGatePopup
 * through its handles, while the keys and the close button call back into it through a handle to
 * the gate. The behaviour is therefore added before the controls that refer to it.
 */
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "popups/age_gate_popup.h"
#include "popups/popup_look.h"
#include "popups/popup_templates.h"

namespace {

namespace look = popup_look;

constexpr float kKey = 250;  // keypad keys: large, for grown-up thumbs
constexpr float kKeyGap = 40;

// Two rows of five, 1 to 5 over 6 to 0 like the top row of a keyboard; without the key
// sprites, colored shapes with the digit.
void Keypad(engine::SceneObject& card, engine::Handle<AgeGatePopup> gate) {
    constexpr engine::Color colors[5] = {
        look::kBlue, look::kGreen, look::kOrange, look::kRed, {0.62f, 0.42f, 0.92f, 1}};
    for (int i = 0; i < 10; ++i) {
        // Index 0 gives digit 1 and index 9 gives (9 + 1) % 10 = 0, which puts 0 last.
        const int digit = (i + 1) % 10;
        const int row = i / 5, col = i % 5;
        // Keys step by 250 + 40 = 290 units and column 2 sits on the centre line. Digit 6 is row
        // 1, column 0, so it lands at (-580, -465).
        const ui::Place place = ui::Place::Center(
            {(col - 2) * (kKey + kKeyGap), -175 - row * (kKey + kKeyGap)}, {kKey, kKey});
        engine::Button& key = look::SpriteButton(
            card, "Key" + std::to_string(digit), place, "ui/popups/key_" + std::to_string(digit),
            std::to_string(digit), colors[col], {gate}, [gate, digit] {
                // The handle is tested at each press because the button's callback may outlive the
                // gate.
                if (gate) gate->KeyPress(digit);
            });
        if (engine::SceneObject* label = key.object().Find("Label"))
            label->GetBehaviour<engine::UIText>()->SetFontSize(ui::look::kTitle);
    }
}

}  // namespace

engine::TemplateRef AgeGatePopupTemplate() {
    return engine::MakeTemplate("AgeGatePopup", [](engine::SceneObject& root) {
        auto& gate = root.AddBehaviour<AgeGatePopup>();
        engine::Handle<AgeGatePopup> self(&gate);
        engine::SceneObject& card = look::Card(root, {1800, 1460}).object();

        look::Word(card, "Title", ui::Place::At({0.5f, 1}, {0, -150}, {1500, 170}),
                   "age_gate_title", look::kLongTitle);
        look::Word(card, "Instructions", ui::Place::At({0.5f, 1}, {0, -270}, {1500, 90}),
                   "age_gate_instructions", ui::look::kSmall);
        // The text starts empty; SetProblem fills it through this handle when the gate is
        // activated.
        gate.problemText =
            &ui::Text(card, "Problem", ui::Place::At({0.5f, 1}, {0, -400}, {1600, 120}), "",
                      ui::look::kLabel, look::kBlue);

        engine::SceneObject& box =
            look::Shape(card, "AnswerBox", ui::Place::Center({0, 165}, {1000, 190}), look::kSoft,
                        60)
                .object();
        // SetTyped writes the digits here. Starting in the gate's defaultColor matters because
        // OnFrame fades the text whenever its colour differs from that.
        gate.inputText =
            &ui::Text(box, "Input", ui::Place::Fill(20, 10, 20, 10), "", 120, gate.defaultColor);

        Keypad(card, self);
        // Closing counts as a refusal: Cancel runs the negative listeners, not just the closing.
        look::CloseButton(card, engine::Handle<UIBehaviour>(self), [self] {
            if (self) self->Cancel();
        });
    });
}
