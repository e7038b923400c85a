// A screen of 300 UI elements (250 images from one sprite sheet, 50 texts) collected into a
// draw list and drawn by the null renderer each frame: CPU time per frame and draw calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/null_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_text.h"

namespace {

using namespace engine;

// Fixed metrics stand in for the platform's font: layout and meshing cost the same.
class BenchFont : public Font {
  public:
    // Every measure scales with px: at 40 the advance is 20, the bearing 32 and the box 20 by 40.
    // A space gets an empty box but still advances.
    Glyph GetGlyph(char32_t c, int px) override {
        Glyph g;
        g.codepoint = c;
        g.advance = px * 0.5f;
        g.bearing = {0, px * 0.8f};
        g.size = c == U' ' ? Vec2{} : Vec2{px * 0.5f, float(px)};
        g.uvRect = {0, 0, 0.1f, 0.1f};
        return g;
    }
    bool HasGlyph(char32_t) const override { return true; }
    float lineHeight(int px) override { return float(px); }
    float ascent(int px) override { return px * 0.8f; }
    float kerning(char32_t, char32_t, int) override { return 0; }
    TexturePtr atlas() const override { return atlas_; }
    // Constant, because the atlas is made once with the font and never replaced.
    int atlasGeneration() const override { return 0; }

  private:
    TexturePtr atlas_ = Texture::Create(256, 256);
};

// Both benchmarks build one before their timed loop. The runtime is lent the addresses of camera
// and font, so an instance has to stay where it was constructed.
struct Screen {
    Runtime runtime;
    Camera camera;
    BenchFont font;
    NullRenderer renderer;
    DrawList list;
    // Pointers into the scene, one per panel; the scene keeps the transforms themselves.
    std::vector<RectTransform*> moving;

    Screen() {
        camera.SetScreenSize(1920, 1080);
        runtime.app().Lend<Camera>(&camera);
        runtime.app().Lend<Font>(&font);
        SceneObject& root = runtime.scenes().activeScene().CreateRoot("ui");
        root.AddBehaviour<RectTransform>();
        root.AddBehaviour<UIRoot>();
        auto sheet = Texture::Create(512, 512);
        std::vector<SpritePtr> sprites;
        // Four sprites side by side in one row: the last starts at x 384 and ends at 512, the
        // sheet's full width. All of them share one texture.
        for (int i = 0; i < 4; ++i)
            sprites.push_back(std::make_shared<Sprite>(sheet, RectF{i * 128.0f, 0, 128, 128},
                                                       Vec2{.5f, .5f}, 100,
                                                       "s" + std::to_string(i)));
        // Ten panels of 30 elements: 25 images and 5 labels each.
        for (int p = 0; p < 10; ++p) {
            SceneObject& panel = root.CreateChild("panel");
            auto& prt = panel.AddBehaviour<RectTransform>();
            prt.SetSizeOffset({600, 600});
            // Panels run from x -1500 to 1470. The step of 330 is smaller than the size of 600, so
            // neighbours overlap.
            prt.SetAnchoredPosition({-1500.0f + 330 * p, 0});
            for (int i = 0; i < 30; ++i) {
                SceneObject& e = panel.CreateChild("e");
                auto& rt = e.AddBehaviour<RectTransform>();
                rt.SetSizeOffset({100, 100});
                // Five columns by six rows, with a step of 110 that leaves gaps of 10 between
                // elements. Element 7 is in column 2, row 1, at (0, -165).
                rt.SetAnchoredPosition({(i % 5) * 110.0f - 220, (i / 5) * 110.0f - 275});
                // True for 5, 11, 17, 23 and 29, so labels fall between images in child order
                // instead of forming one run at the end.
                if (i % 6 == 5) {
                    auto& t = e.AddBehaviour<UIText>();
                    t.SetText("Label " + std::to_string(i));
                    t.SetFontSize(40);
                } else {
                    e.AddBehaviour<UIImage>().SetSprite(sprites[i % 4]);
                }
                // Element 0 is an image resting at (-220, -275), the point from which the moving
                // benchmark starts.
                if (i == 0) moving.push_back(&rt);
            }
        }
    }
    void Frame() {
        // Collecting comes first, since the renderer draws from the list filled here.
        CollectFrame(runtime, list);
        renderer.Draw(list, camera.screenWidth(), camera.screenHeight());
    }
};

// The figures describe the last frame drawn, not a total over the run, so call it after Frame().
void Report(benchmark::State& state, const Screen& s) {
    state.counters["draw_calls"] = s.renderer.drawCallsLastFrame();
    state.counters["items"] = double(s.list.items().size());
    state.counters["vertices"] = double(s.list.vertices().size());
}

void BM_ScreenFrameStatic(benchmark::State& state) {
    Screen s;
    // An untimed first frame keeps one-off work out of the measurement.
    s.Frame();
    for (auto _ : state) s.Frame();
    Report(state, s);
}
BENCHMARK(BM_ScreenFrameStatic)->Unit(benchmark::kMicrosecond);

// Ten elements move every frame (as tweens do): positions change, no mesh is rebuilt.
void BM_ScreenFrameMoving(benchmark::State& state) {
    Screen s;
    s.Frame();
    float t = 0;
    for (auto _ : state) {
        t += 1;
        // t is raised before use, so even the first timed frame moves the elements, to x -219.99.
        // The same value suits all ten because each is placed relative to its own panel.
        for (RectTransform* rt : s.moving) rt->SetAnchoredPosition({-220 + t * 0.01f, -275});
        s.Frame();
    }
    Report(state, s);
}
BENCHMARK(BM_ScreenFrameMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
