#pragma once
// Sizes two picture frames equal and as large as the area on its object allows, at the
// pictures' aspect: side by side, or A above B where that gives bigger pictures (portrait).
// Follows any change of the area, and keeps the magnifier's stops inside the pictures.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class RectTransform;
class UIImage;
}  // namespace engine
class Magnifier;

class PicturePairFit : public engine::Behaviour {
  public:
    engine::Handle<engine::RectTransform> left;   // picture A: left, or on top
    engine::Handle<engine::RectTransform> right;  // picture B: right, or below
    // Width over height of the sprite it shows; 4:3 while it has none.
    engine::Handle<engine::UIImage> aspectSource;
    float gap = 80;     // between the two frames
    float border = 30;  // kept free around each frame for its outline

    // A place on one of the pictures, as fractions of its size from its centre.
    struct HintStop {
        int picture = 0;  // 0: A, 1: B
        engine::Vec2 at;
    };
    // The magnifier's stops follow the pictures wherever the layout puts them.
    engine::Handle<Magnifier> hint;
    std::vector<HintStop> hintStops;

    struct Layout {
        engine::Vec2 size;    // of each picture
        engine::Vec2 offset;  // of picture A's centre from the area's; B's is the opposite
        bool stacked = false;
    };
    static Layout Arrange(engine::Vec2 area, float aspect, float gap, float border);

  protected:
    void OnCreate() override { Fit(); }
    void OnLateFrame() override { Fit(); }

  private:
    void Fit();
    void PlaceHints(const Layout& layout);

    Layout placed_{};
    bool hintsPlaced_ = false;
};
