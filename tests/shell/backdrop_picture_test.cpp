// A background drawn on an upright and a sideways screen, read back as pixels: its squares stay
// square (covered, cropped, never stretched).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../engine/render/gl_test_context.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_root.h"
#include "shell/cover_parent.h"

namespace {

// Texture pixels: 8 x 6 squares on a 4:3 picture, near the size drawn (no blur from shrinking).
constexpr int kSquare = 16;

engine::TexturePtr Checkerboard() {
    auto texture = engine::Texture::Create(8 * kSquare, 6 * kSquare);
    for (int y = 0; y < texture->height(); ++y)
        for (int x = 0; x < texture->width(); ++x) {
            const bool dark = ((x / kSquare) + (y / kSquare)) % 2 == 0;
            const std::uint8_t v = dark ? 0 : 255;
            texture->SetPixel(x, y, {v, v, v, 255});
        }
    return texture;
}

// The lengths of the runs of light and dark pixels along a line, without the cut ones at
// either end.
std::vector<int> Runs(const engine::Image& image, bool across, int at) {
    const int n = across ? image.width : image.height;
    std::vector<int> runs;
    int length = 0;
    bool last = false;
    for (int i = 0; i < n; ++i) {
        const engine::Rgba p =
            across ? engine::GetPixel(image, i, at) : engine::GetPixel(image, at, i);
        const bool light = p[0] > 127;
        if (i > 0 && light != last) {
            runs.push_back(length);
            length = 0;
        }
        last = light;
        ++length;
    }
    // The first run started off screen, and the one still open at the end runs off it.
    if (!runs.empty()) runs.erase(runs.begin());
    return runs;
}

float Mean(const std::vector<int>& v) {
    float sum = 0;
    for (int x : v) sum += float(x);
    return v.empty() ? 0 : sum / float(v.size());
}

class BackdropPicture : public engine::test::GlTest {};

TEST_F(BackdropPicture, SquaresStaySquareUprightAndSideways) {
    const struct {
        int width, height;
    } screens[] = {{64, 48}, {36, 64}, {64, 27}};  // 4:3, upright phone, 21:9
    for (const auto& s : screens) {
        SCOPED_TRACE(s.width);
        engine::Runtime runtime;
        engine::Camera screen;
        screen.SetScreenSize(s.width, s.height);
        runtime.app().Lend<engine::Camera>(&screen);
        engine::SceneObject& root = runtime.scenes().activeScene().CreateRoot("ui");
        root.AddBehaviour<engine::RectTransform>();
        root.AddBehaviour<engine::UIRoot>();
        engine::SceneObject& background = root.CreateChild("Background");
        background.AddBehaviour<engine::RectTransform>();
        background.AddBehaviour<engine::UIImage>().SetSprite(
            std::make_shared<engine::Sprite>(Checkerboard()));
        background.AddBehaviour<CoverParent>();
        for (int i = 0; i < 2; ++i) {
            engine::UpdateLayout(runtime);
            runtime.RunFrame(1.0 / 60);
        }
        engine::DrawList frame;
        engine::CollectFrame(runtime, frame);
        renderer->Draw(frame, s.width, s.height);
        const engine::Image shot = renderer->ReadScreen();
        ASSERT_EQ(shot.width, s.width);
        // Off the middle, where rows and columns of squares meet.
        const std::vector<int> across = Runs(shot, true, s.height / 2 + 3);
        const std::vector<int> down = Runs(shot, false, s.width / 2 + 3);
        ASSERT_GE(across.size(), 1u);
        ASSERT_GE(down.size(), 1u);
        // The picture covers the screen's taller side, so a square is a sixth of the height or
        // an eighth of the width, whichever is more; as wide as it is tall either way.
        const float side = std::max(s.height / 6.0f, s.width / 8.0f);
        EXPECT_NEAR(Mean(across), side, 1.0f);
        EXPECT_NEAR(Mean(down), side, 1.0f);
    }
}

}  // namespace
