// The layout check on a screen made to show each problem once, beside controls that are fine.
#include "autoplay/layout_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/ui/ui_fixture.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "shell/cover_parent.h"

namespace {

using engine::Vec2;

class LayoutCheckTest : public engine::test::UITest {
  protected:
    engine::SceneObject& Control(const char* name, Vec2 at, Vec2 size) {
        engine::SceneObject& o = Centered(*rootObject, at, size, name).object();
        o.AddBehaviour<engine::UIImage>();
        o.AddBehaviour<engine::Button>();
        return o;
    }
    std::vector<std::string> Check(layout_check::Counts* counts = nullptr) {
        // As the app's frames do: the root follows the screen, then what hangs off it.
        for (int i = 0; i < 2; ++i) {
            engine::UpdateLayout(runtime);
            runtime.RunFrame(1.0 / 60);
        }
        return layout_check::Check(runtime, *rootObject, counts);
    }
    static bool Has(const std::vector<std::string>& problems, const std::string& what) {
        for (const std::string& p : problems)
            if (p.find(what) != std::string::npos) return true;
        return false;
    }
};

TEST_F(LayoutCheckTest, NamesEachKindOfProblemOnceAndPassesWhatFits) {
    Control("Fine", {0, 0}, {400, 400});
    Control("Off", {1300, 0}, {300, 300});  // the screen is 2731 units wide
    Control("Tiny", {-400, -600}, {40, 40});
    Control("Under", {-800, 500}, {400, 400});
    Centered(*rootObject, {-620, 680}, {200, 200}, "Cover")
        .object()
        .AddBehaviour<engine::UIImage>();
    engine::SceneObject& label = Centered(*rootObject, {600, -600}, {200, 80}, "Label").object();
    engine::UIText& text = label.AddBehaviour<engine::UIText>();
    text.SetWrap(false);
    text.SetText("much too long for its box");
    // Fits its box, but too small to read.
    engine::SceneObject& print =
        Centered(*rootObject, {600, 300}, {600, 80}, "SmallPrint").object();
    engine::UIText& small = print.AddBehaviour<engine::UIText>();
    small.SetFontSize(24);
    small.SetText("small");
    engine::SceneObject& bg = Centered(*rootObject, {0, 0}, {1000, 1000}, "Background").object();
    bg.AddBehaviour<engine::UIImage>().SetRaycastTarget(false);
    bg.SetAsFirstSibling();

    // Snow before the controls is fine; a second snow after them covers them.
    for (const char* name : {"SnowBelow", "SnowOver"}) {
        engine::SceneObject& snow = Centered(*rootObject, {0, 0}, {0, 0}, name).object();
        snow.AddBehaviour<engine::ParticleSystem>().settings().looping = true;
        if (std::string(name) == "SnowBelow") snow.SetAsFirstSibling();
    }

    layout_check::Counts counts;
    const std::vector<std::string> problems = Check(&counts);
    EXPECT_EQ(problems.size(), 7u) << testing::PrintToString(problems);
    EXPECT_TRUE(Has(problems, "SnowOver: a lasting effect drawn over the controls"));
    EXPECT_FALSE(Has(problems, "SnowBelow"));
    EXPECT_TRUE(Has(problems, "Off: off screen"));
    EXPECT_TRUE(Has(problems, "Tiny: smaller than 4.5 %"));
    EXPECT_TRUE(Has(problems, "Under: a tap at its top-right corner goes to ui/Cover"));
    EXPECT_TRUE(Has(problems, "Label: text \"much too long for its box\" runs out of its box"));
    EXPECT_TRUE(Has(problems, "SmallPrint: text \"small\" smaller than 1.5 %"));
    EXPECT_FALSE(Has(problems, "Label: text \"much too long for its box\" smaller"));
    EXPECT_TRUE(Has(problems, "Background: the background does not cover the screen"));
    EXPECT_FALSE(Has(problems, "Fine"));
    EXPECT_EQ(counts.controls, 4);
    EXPECT_EQ(counts.texts, 2);
    EXPECT_EQ(counts.backgrounds, 1);
}

TEST_F(LayoutCheckTest, ABackgroundThatCoversKeepsItsAspectOnEveryShapeAndPasses) {
    engine::SceneObject& bg = Centered(*rootObject, {0, 0}, {100, 100}, "Background").object();
    auto& image = bg.AddBehaviour<engine::UIImage>();
    image.SetSprite(std::make_shared<engine::Sprite>(engine::Texture::Create(400, 300)));
    bg.AddBehaviour<CoverParent>();
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{720, 1280}, Vec2{2520, 1080}, Vec2{800, 800}}) {
        SCOPED_TRACE(screen.x);
        camera.SetScreenSize(int(screen.x), int(screen.y));
        const std::vector<std::string> problems = Check();
        EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
        const engine::RectF r = bg.GetBehaviour<engine::RectTransform>()->rect();
        EXPECT_NEAR(r.width / r.height, 4.0f / 3, 1e-3f);
    }
}

}  // namespace
