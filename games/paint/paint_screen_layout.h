#pragma once
// Places the paint screen's sheet and tools for the screen's shape: on a wide screen the sheet
// sits left of a full-height tools column, the two together in the middle; on a tall one the sheet
// spans the width under the back button and the tools fill the band below it, the buttons left of
// the palette, which takes as many columns as show every color at once, shrunk to the band where it
// must. The sheet shrinks where the screen is too small for it.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GridLayout;
class RectTransform;
}  // namespace engine

class PaintScreenLayout : public engine::Behaviour {
  public:
    engine::Handle<engine::RectTransform> sheet;    // square, scaled as a whole
    engine::Handle<engine::RectTransform> tools;    // holds the buttons and the palette
    engine::Handle<engine::RectTransform> palette;  // the palette's frame, inside tools
    // Anchored to the top centre of tools on wide screens, to its top left on tall ones.
    std::vector<engine::Handle<engine::RectTransform>> buttons;
    engine::Handle<engine::GridLayout> paletteGrid;  // the palette's list of choices
    int paletteShown = 9;     // tall screens: the choices shown at once (every color)
    float paletteInset = 36;  // from the frame's edge to the list's cells, each side

    float sheetSize = 1828;  // the sheet's side, frame included
    float sheetLeft = 316;   // wide screens: the sheet's left edge, clear of the back button
    float topClear = 300;    // tall screens: the sheet's top edge, under the back button
    float column = 470;      // the tools' width beside the sheet, and the buttons' block
    float buttonsHeight = 460;
    float edge = 60;  // kept free at the screen's edges
    float gap = 40;   // between the sheet and the tools

    bool tall() const { return tall_; }

  protected:
    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }

  private:
    void Apply();
    void Wide(engine::Vec2 screen);
    void Tall(engine::Vec2 screen);

    bool tall_ = false;
    std::vector<float> buttonX_;  // each button's offset from the tools' centre line
};
