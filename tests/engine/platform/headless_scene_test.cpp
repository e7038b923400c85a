// A headless frame drawn on the real backend (offscreen GL, the bundled font), checked by
// reading back its pixels.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/platform/frame_services.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/storage/image.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

// Read back as 230 in each channel (0.9 times 255 is 229.5), the value the pixel checks expect
// wherever nothing covers it.
constexpr Color kBackground{0.9f, 0.9f, 0.9f, 1};

// Positions are offsets between centres, parent to child, with y growing upwards. Returns the new
// object so that the caller can add behaviours or children to it.
SceneObject& Box(SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    auto& r = o.AddBehaviour<RectTransform>();
    r.SetSizeOffset(size);
    r.SetAnchoredPosition(pos);
    return o;
}

UIImage& Fill(SceneObject& parent, const char* name, Vec2 pos, Vec2 size, Color c) {
    auto& image = Box(parent, name, pos, size).AddBehaviour<UIImage>();
    image.SetColor(c);
    return image;
}

// The 700 by 220 rectangle is the same one the text test searches for ink, so the two sizes must
// change together.
UIText& Label(SceneObject& parent, const char* name, Vec2 pos, const char* text) {
    auto& t = Box(parent, name, pos, {700, 220}).AddBehaviour<UIText>();
    t.SetText(text);
    t.SetFontSize(120);
    t.SetColor(Color::Black());
    return t;
}

class HeadlessSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads the driver name when video starts, so this has to come before Create.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Options o;
        o.headless = true;
        o.width = 800;
        o.height = 600;
        o.contentDir = PLAYPACKS_CONTENT_DIR;
        data = std::filesystem::temp_directory_path() / ("pp-scene-" + std::to_string(getpid()));
        services = FrameServices::Create(runtime, o, data, "test");
        // A skip here leaves out the test body, but TearDown still runs; data is already set by
        // then, so the removal has its path.
        if (!services) GTEST_SKIP() << "no offscreen OpenGL ES context on this machine";
        runtime.scenes().Register(0, "scene", [this](Scene& s) { Build(s); });
        runtime.scenes().LoadScene(0);
        // Fixed steps rather than real time: the picture is taken after 0.05 s of scene time
        // however slow the machine is.
        for (int i = 0; i < 3; ++i) runtime.RunFrame(1.0 / 60.0);
        shot = runtime.app().Find<Renderer>()->ReadScreen();
        camera = runtime.app().Find<Camera>();
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(data, ec);
    }

    void Build(Scene& s) {
        SceneObject& canvas = s.CreateRoot("Canvas");
        canvas.AddBehaviour<RectTransform>();
        canvas.AddBehaviour<UIRoot>();
        auto& background = Fill(canvas, "Background", {}, {}, kBackground);
        // With anchors on the parent's opposite corners, the size becomes an offset from the
        // parent's size, so zero fills the whole canvas. Being the first child, it is drawn
        // beneath the rest.
        background.object().GetBehaviour<RectTransform>()->SetAnchors({0, 0}, {1, 1});
        background.object().GetBehaviour<RectTransform>()->SetSizeOffset({0, 0});
        Fill(canvas, "Red", {-800, 500}, {300, 300}, {1, 0, 0, 1});
        SceneObject& group = Box(canvas, "Group", {800, 500}, {300, 300});
        group.AddBehaviour<CanvasGroup>().alpha = 0.5f;
        Fill(group, "Blue", {}, {300, 300}, {0, 0, 1, 1});
        Label(canvas, "Portuguese", {-850, -100}, "Olá");
        Label(canvas, "Russian", {0, -100}, "Привет");
        Label(canvas, "Polish", {850, -100}, "Zażółć");

        SceneObject& view = Box(canvas, "Scroll", {300, -500}, {500, 300});
        auto& scroll = view.AddBehaviour<ScrollView>();
        // Content top flush with the view top: the first item shows, the last lies below.
        SceneObject& content = Box(view, "Content", {0, -150}, {500, 600});
        scroll.content = content.GetBehaviour<RectTransform>();
        // Offsets add up through the parents: -500 for the view, -150 for the content and 150 here
        // put this item's centre at y -500, the view's own centre. The next item lands at -900,
        // while the view ends at -650.
        Fill(content, "Inside", {0, 150}, {400, 200}, {0, 0.8f, 0, 1});
        Fill(content, "Clipped", {0, -250}, {400, 200}, {1, 0, 1, 1});

        SceneObject& sparks = Box(canvas, "Sparks", {-800, -650}, {10, 10});
        auto& ps = sparks.AddBehaviour<ParticleSystem>();
        auto& st = ps.settings();
        // No steady emission, so the burst is the only source. With zero speed the particles stay
        // where they appear: at most 125 from the centre plus half their size, 20, which keeps
        // them inside the 300-wide square the test counts.
        st.rateOverTime = 0;
        st.bursts = {{0, 60}};
        st.startSpeed = Fixed(0);
        st.startSize = Fixed(40);
        st.startColorA = st.startColorB = {1, 0.5f, 0, 1};
        st.shape = EmitterShape::Box;
        st.boxSize = {250, 250};
    }

    Rgba At(Vec2 world) const {
        Vec2 p = camera->WorldToScreenPoint(Vec3(world));
        return GetPixel(shot, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Samples every 4 units on both axes and returns the number of matching samples, not of
    // pixels. A 700 by 220 rectangle gives 175 times 55, or 9625 samples.
    int CountInside(Vec2 center, Vec2 size, bool (*match)(Rgba)) const {
        int n = 0;
        for (float y = center.y - size.y / 2; y < center.y + size.y / 2; y += 4)
            for (float x = center.x - size.x / 2; x < center.x + size.x / 2; x += 4)
                n += match(At({x, y}));
        return n;
    }
    // Allows 3 steps per channel for rounding in drawing and blending; alpha is not compared.
    static bool Near(Rgba p, int r, int g, int b) {
        return std::abs(p[0] - r) <= 3 && std::abs(p[1] - g) <= 3 && std::abs(p[2] - b) <= 3;
    }

    // Members are destroyed in reverse order, so services goes before the runtime it was created
    // with.
    Runtime runtime{7};
    std::unique_ptr<FrameServices> services;
    std::filesystem::path data;
    Image shot;
    const Camera* camera = nullptr;
};

TEST_F(HeadlessSceneTest, ElementColorsLandOnTheirRectangles) {
    ASSERT_EQ(shot.width, 800);
    EXPECT_TRUE(Near(At({-800, 500}), 255, 0, 0));
    EXPECT_TRUE(Near(At({-1100, 500}), 230, 230, 230));  // just outside the red square
    // The group's half alpha blends blue over the background.
    EXPECT_TRUE(Near(At({800, 500}), 115, 115, 242)) << int(At({800, 500})[0]);
}

TEST_F(HeadlessSceneTest, TextsInThreeScriptsLeaveInkInTheirRectangles) {
    auto dark = [](Rgba p) { return p[0] < 80 && p[1] < 80 && p[2] < 80; };
    for (Vec2 at : {Vec2{-850, -100}, Vec2{0, -100}, Vec2{850, -100}}) {
        const int ink = CountInside(at, {700, 220}, dark);
        EXPECT_GT(ink, 20) << at.x;
        // Dividing by 16 turns area into samples, one per 4 by 4 units, and by 2 asks for less
        // than half of them: 4812.
        EXPECT_LT(ink, 700 * 220 / 16 / 2) << at.x;  // letters, not a filled box
    }
}

TEST_F(HeadlessSceneTest, ScrollViewClipsItsContent) {
    EXPECT_TRUE(Near(At({300, -500}), 0, 204, 0));
    // The second item lies below the view (world -800 to -1000): clipped away.
    auto magenta = [](Rgba p) { return p[0] > 200 && p[1] < 60 && p[2] > 200; };
    EXPECT_EQ(CountInside({300, -900}, {400, 200}, magenta), 0);
    EXPECT_TRUE(Near(At({300, -900}), 230, 230, 230));
}

TEST_F(HeadlessSceneTest, ParticleBurstIsDrawn) {
    auto orange = [](Rgba p) { return p[0] > 200 && p[1] > 90 && p[1] < 170 && p[2] < 60; };
    EXPECT_GT(CountInside({-800, -650}, {300, 300}, orange), 30);
    // The mirrored spot on the right must hold no orange, so the count above cannot come from
    // something drawn everywhere.
    EXPECT_EQ(CountInside({800, -650}, {300, 300}, orange), 0);
}

}  // namespace
}  // namespace engine
