#pragma once
// Places the paint screen's sheet, tools and palette for the screen's shape. Held sideways the
// tools stand in a column left of the sheet, under the back button, and the palette in two or
// three columns right of it, the tick and the chosen colour shown large above it; held upright the
// sheet spans the width under the back button, and the tools, then the chosen colour beside the
// palette, stand in rows under it. Every choice shows at once (the palette frame shrinks as a
// whole where it must); the tools never shrink under the child's touch floor, and the sheet takes
// what is left, as large as it can be.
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
    engine::Handle<engine::RectTransform> sheet;               // square, scaled as a whole
    std::vector<engine::Handle<engine::RectTransform>> tools;  // square buttons, in order
    // The tick: last of the tools upright; sideways at the top of the palette's side, opposite
    // the back button. What went wrong with a save shows under it.
    engine::Handle<engine::RectTransform> save;
    engine::Handle<engine::RectTransform> saveNote;
    engine::Handle<engine::RectTransform> palette;   // the palette's frame
    engine::Handle<engine::GridLayout> paletteGrid;  // the palette's list of choices
    engine::Handle<engine::RectTransform> current;   // the chosen choice, shown large
    float paletteInset = 36;  // from the frame's edge to the list's cells, each side

    float sheetSize = 1856;  // the sheet's side, frame included
    float topClear = 320;    // under the back button
    float toolSize = 190;    // a tool's side where there is room
    float toolGap = 20;
    float currentSize = 300;
    float edge = 60;  // kept free at the screen's edges
    float gap = 40;   // between the sheet, the tools and the palette

    bool tall() const { return tall_; }

  protected:
    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }

  private:
    void Apply();
    void Wide(engine::Vec2 screen);
    void Tall(engine::Vec2 screen);
    // The palette's frame, `columns` wide, fitted into `area`, its centre at `at` from the
    // screen's bottom-left; returns its size on screen.
    engine::Vec2 Palette(int columns, engine::Vec2 area, engine::Vec2 at);
    int Choices() const;
    void PlaceSave(engine::Vec2 centre, float size);

    bool tall_ = false;
};
