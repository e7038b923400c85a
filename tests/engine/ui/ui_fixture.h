/*
 * Builds the small world the UI tests share: a runtime that is lent a camera and a font, and a
 * root object carrying the UI root. Tests add elements under that root with Element or Centered,
 * then run layout or collect a frame. Font metrics are simple multiples of the pixel size, so
 * expected positions can be worked out by hand.
 */
#pragma once
// A runtime with a main camera, a fixed-metric font and a UI root, plus element helpers.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_root.h"

namespace engine::test {

// Every glyph is half the pixel size wide and the pixel size high; spaces draw nothing.
class FixedFont : public Font {
  public:
    Glyph GetGlyph(char32_t c, int px) override {
        Glyph g;
        g.codepoint = c;
        g.advance = px * 0.5f;
        g.bearing = {0, px * 0.8f};
        // A space has no size but keeps its advance, so it moves the following glyph without
        // drawing anything.
        g.size = c == U' ' ? Vec2{} : Vec2{px * 0.5f, float(px)};
        g.uvRect = {0, 0, 1, 1};
        ++glyphRequests;
        return g;
    }
    bool HasGlyph(char32_t) const override { return true; }
    float lineHeight(int px) override { return float(px); }
    float ascent(int px) override { return px * 0.8f; }
    float kerning(char32_t, char32_t, int) override { return 0; }
    TexturePtr atlas() const override { return atlas_; }
    int atlasGeneration() const override { return generation; }

    // Public so that a test can change it to imitate an atlas whose uv rects have moved, and reset
    // the request count.
    int generation = 0;
    int glyphRequests = 0;

  private:
    TexturePtr atlas_ = Texture::Create(4, 4);
};

class UITest : public ::testing::Test {
  protected:
    // Done in the constructor rather than in SetUp, because derived fixtures already use
    // rootObject in their own constructors.
    UITest() {
        runtime.app().Lend<Camera>(&camera);
        runtime.app().Lend<Font>(&font);
        camera.SetScreenSize(1024, 768);  // 4:3, one pixel = 2048/768 layout units
        rootObject = &runtime.scenes().activeScene().CreateRoot("ui");
        rootRect = &rootObject->AddBehaviour<RectTransform>();
        rootObject->AddBehaviour<UIRoot>();
    }

    // A child element with the given anchoring.
    RectTransform& Element(SceneObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                           Vec2 anchoredPosition, Vec2 sizeOffset, const char* name = "e") {
        SceneObject& o = parent.CreateChild(name);
        auto& rt = o.AddBehaviour<RectTransform>();
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetPivot(pivot);
        rt.SetSizeOffset(sizeOffset);
        // Set last, so the position is given against the final anchors, pivot and size.
        rt.SetAnchoredPosition(anchoredPosition);
        return rt;
    }
    // With both anchors at the parent's middle, size is the element's real size and pos is its
    // centre measured from the parent's centre.
    RectTransform& Centered(SceneObject& parent, Vec2 pos, Vec2 size, const char* name = "e") {
        return Element(parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size, name);
    }

    Runtime runtime;
    Camera camera;
    FixedFont font;
    SceneObject* rootObject = nullptr;
    RectTransform* rootRect = nullptr;
};

// The type of the first argument picks the overload, so the expected value can be a bare braced
// list. A mismatch does not stop the test.
inline void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}
inline void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace engine::test
