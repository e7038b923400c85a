#pragma once
// The popups' shared look: rounded shapes with thick dark outlines, a white card, big bright
// buttons with a soft shadow, toggles and a round close button at the card's top-right.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/ui/mesh_modifier.h"
#include "shell/button_kit.h"
#include "shell/ui_build.h"

namespace engine {
class Button;
class Toggle;
class UIImage;
class UIText;
}  // namespace engine

// Rounds the corners of a plain image: the quad becomes a convex fan.
class RoundedCorners : public engine::MeshModifier {
  public:
    float radius = 60;
    int segments = 8;
    void ModifyMesh(engine::UIMesh& mesh) override;
};

// Shrinks a popup that would not fit its parent (portrait phones), never grows it. A card of
// scrolled text may grow taller instead, up to `tallest`, where a narrow screen leaves it room
// above and below: more lines in view rather than an empty band.
class FitToParent : public engine::Behaviour {
  public:
    float margin = ui::look::kEdge;
    float tallest = 0;                // 0: the card keeps the height it was given
    bool wholeScreenOnPhone = false;  // a phone's screen less the margin, at full scale

  protected:
    void OnCreate() override { Fit(); }
    void OnFirstFrame() override { Fit(); }
    void OnLateFrame() override { Fit(); }

  private:
    void Fit();

    float designedHeight_ = 0;
    float designedWidth_ = 0;
};

namespace popup_look {

constexpr engine::Color kGreen{0.30f, 0.78f, 0.38f, 1};
constexpr engine::Color kBlue{0.25f, 0.60f, 0.95f, 1};
constexpr engine::Color kOrange{0.98f, 0.58f, 0.22f, 1};
constexpr engine::Color kRed{0.93f, 0.33f, 0.33f, 1};
constexpr engine::Color kGrey{0.78f, 0.78f, 0.80f, 1};
constexpr engine::Color kSoft{0.94f, 0.95f, 1.0f, 1};
constexpr float kOutline = 12;
constexpr float kClose = 220;
// Titles that run long in some languages.
constexpr float kLongTitle = 110;

// A rounded shape with a dark outline and a soft shadow; returns the fill.
engine::UIImage& Shape(engine::SceneObject& parent, std::string name, const ui::Place& place,
                       engine::Color fill, float radius);
// Sizes the popup root and gives it the white card; returns the card's fill.
engine::UIImage& Card(engine::SceneObject& root, engine::Vec2 size);
// A text element whose text is a dictionary key, following the language.
engine::UIText& Word(engine::SceneObject& parent, std::string name, const ui::Place& place,
                     const std::string& key, float size, engine::Color color = ui::look::kInk);
// A band across the top of a screen, clear of the corner buttons on both sides.
ui::Place TitlePlace(float y, float height);
// Keeps a text on one line, shrinking it rather than wrapping where the language or the
// screen needs it.
void OneLine(engine::UIText& text);
// A screen's title: a dictionary key on one line in the title band, which runs on past the free
// top-right corner where the title would otherwise shrink (TitleBand).
engine::UIText& ScreenTitle(engine::SceneObject& screen, const std::string& key, float y,
                            float height);
// Who plays a button's sound, and which one.
struct Sound {
    engine::Handle<UIBehaviour> owner;
    ui::ClickSound kind = ui::ClickSound::Click;
};

// A big rounded button with a white label (a dictionary key unless literal is set). Like every
// popup button it shrinks while held and plays its sound before onClick.
engine::Button& LabelButton(engine::SceneObject& parent, std::string name, const ui::Place& place,
                            const std::string& label, engine::Color color, const Sound& sound,
                            std::function<void()> onClick, bool literal = false);
// A button drawn by a sprite, or a labelled shape when the sprite is absent.
engine::Button& SpriteButton(engine::SceneObject& parent, std::string name, const ui::Place& place,
                             const std::string& spritePath, const std::string& fallbackLabel,
                             engine::Color fallbackColor, const Sound& sound,
                             std::function<void()> onClick);
// The round close control at the card's top-right: the back sound, and the back key presses it
// while its popup is the shown one.
engine::Button& CloseButton(engine::SceneObject& card, engine::Handle<UIBehaviour> owner,
                            std::function<void()> onClick);
// A big toggle: its off and on sprites with a word below; without the sprites a square that is
// grey while off and colored while on. Toggles shrink while held, like the buttons.
engine::Toggle& IconToggle(engine::SceneObject& parent, std::string name, const ui::Place& place,
                           const std::string& offSprite, const std::string& onSprite,
                           const std::string& key, engine::Color onColor,
                           float labelSize = ui::look::kLabel);
// Every popup closes the same way, with the back sound and the back key.
template <class P>
void AddClose(engine::SceneObject& card, engine::Handle<P> self) {
    CloseButton(card, engine::Handle<UIBehaviour>(self), [self] {
        if (self) self->Close(false);
    });
}
// Toggles answer every touch with their own sound, whichever way they go. It waits for the next
// frame so that it follows the toggle's own listeners: switching the sounds back on is heard.
void SoundOnChange(engine::Toggle& toggle, engine::Handle<UIBehaviour> owner);
// A wide toggle row: a switch (or a tick box) and a word.
engine::Toggle& CheckRow(engine::SceneObject& parent, std::string name, const ui::Place& place,
                         const std::string& key);

}  // namespace popup_look
