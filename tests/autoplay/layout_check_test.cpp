// The layout check on a screen made to show each problem once, beside controls that are fine.
#include "autoplay/layout_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/ui/ui_fixture.h"
#include "autoplay/clearance_rules.h"
#include "engine/core/device.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "shell/basic_popup.h"
#include "shell/cover_parent.h"
#include "shell/every_choice_in_view.h"

namespace {

using engine::Vec2;

class LayoutCheckTest : public engine::test::UITest {
  protected:
    // The button is what makes this a control for the check: the first test adds an image without
    // one as its cover, and the control count stays at four.
    engine::SceneObject& Control(const char* name, Vec2 at, Vec2 size) {
        engine::SceneObject& o = Centered(*rootObject, at, size, name).object();
        o.AddBehaviour<engine::UIImage>();
        o.AddBehaviour<engine::Button>();
        return o;
    }
    // Layout has to be settled before anything is measured, so call this after the whole tree is
    // built or the screen size is changed. Objects that cannot live through a frame need the
    // frames run by hand and the check called directly, as the popup test does.
    std::vector<std::string> Check(layout_check::Counts* counts = nullptr) {
        // As the app's frames do: the root follows the screen, then what hangs off it.
        for (int i = 0; i < 2; ++i) {
            engine::UpdateLayout(runtime);
            runtime.RunFrame(1.0 / 60);
        }
        return layout_check::Check(runtime, *rootObject, counts);
    }
    // Matches any part of a line, so a bare name such as "Fine" is enough to show that no problem
    // mentions that object at all.
    static bool Has(const std::vector<std::string>& problems, const std::string& what) {
        for (const std::string& p : problems)
            if (p.find(what) != std::string::npos) return true;
        return false;
    }
};

TEST_F(LayoutCheckTest, NamesEachKindOfProblemOnceAndPassesWhatFits) {
    Control("Fine", {0, 0}, {400, 400});
    // Its right edge is at 1300 + 150 = 1450 units, past the half width of about 1365, while its
    // left edge at 1150 is still on the screen. Being partly outside is enough to be named.
    Control("Off", {1300, 0}, {300, 300});  // the screen is 2731 units wide
    // 40 units x 0.375 = 15 px, the figure quoted in the expected line.
    Control("Tiny", {-400, -600}, {40, 40});
    // Spans -1000 to -600 across and 300 to 700 up. The cover spans -720 to -520 and 580 to 780,
    // so of the four corners it takes only the top-right one at (-600, 700); the centre stays
    // free. A check that tried only the centre would miss this.
    Control("Under", {-800, 500}, {400, 400});
    Centered(*rootObject, {-620, 680}, {200, 200}, "Cover")
        .object()
        .AddBehaviour<engine::UIImage>();
    engine::SceneObject& label = Centered(*rootObject, {600, -600}, {200, 80}, "Label").object();
    engine::UIText& text = label.AddBehaviour<engine::UIText>();
    // With wrapping on, the text could break into lines; off, it has to run past the 200 units of
    // its box.
    text.SetWrap(false);
    text.SetText("much too long for its box");
    // Fits its box, but too small to read.
    engine::SceneObject& print =
        Centered(*rootObject, {600, 300}, {600, 80}, "SmallPrint").object();
    engine::UIText& small = print.AddBehaviour<engine::UIText>();
    // 24 units x 0.375 = 9 px, under the floor of 12 px.
    small.SetFontSize(24);
    small.SetText("small");
    engine::SceneObject& background =
        Centered(*rootObject, {0, 0}, {1000, 1000}, "Background").object();
    // The background lies behind the middle of the screen, so it must neither take taps nor draw
    // over the controls. Without these two calls it could add problems of its own to "Fine" and
    // upset the total.
    background.AddBehaviour<engine::UIImage>().SetRaycastTarget(false);
    background.SetAsFirstSibling();

    // Snow before the controls is fine; a second snow after them covers them.
    for (const char* name : {"SnowBelow", "SnowOver"}) {
        engine::SceneObject& snow = Centered(*rootObject, {0, 0}, {0, 0}, name).object();
        snow.AddBehaviour<engine::ParticleSystem>().settings().looping = true;
        // Both effects are created after the controls, so only this move puts the first one behind
        // them. The other keeps its place at the end and is the one to be named.
        if (std::string(name) == "SnowBelow") snow.SetAsFirstSibling();
    }

    layout_check::Counts counts;
    const std::vector<std::string> problems = Check(&counts);
    // The exact total catches an extra report that the searches below would not look for: one each
    // for SnowOver, Off, Tiny, Under, Label, SmallPrint and Background.
    EXPECT_EQ(problems.size(), 7u) << testing::PrintToString(problems);
    EXPECT_TRUE(Has(problems, "SnowOver: a lasting effect drawn over the controls"));
    EXPECT_FALSE(Has(problems, "SnowBelow"));
    EXPECT_TRUE(Has(problems, "Off: off screen"));
    EXPECT_TRUE(Has(problems, "Tiny: smaller than the child's touch floor of 38 px (15 px)"));
    EXPECT_TRUE(Has(problems, "Under: a tap at its top-right corner goes to ui/Cover"));
    EXPECT_TRUE(Has(problems, "Label: text \"much too long for its box\" runs out of its box"));
    EXPECT_TRUE(Has(problems, "SmallPrint: text \"small\" shown under its floor of 12 px (9 px)"));
    // Running out of the box and being too small are separate findings; this label has only the
    // first.
    EXPECT_FALSE(Has(problems, "Label: text \"much too long for its box\" smaller"));
    EXPECT_TRUE(Has(problems, "Background: the background does not cover the screen"));
    EXPECT_FALSE(Has(problems, "Fine"));
    EXPECT_EQ(counts.controls, 4);
    EXPECT_EQ(counts.texts, 2);
    EXPECT_EQ(counts.backgrounds, 1);
}

// At a measured 160 dpi the child's floor is 9 mm (57 px), the grown-ups' 7 mm (44 px); a
// grown-ups' popup's texts are held to a fortieth of the shorter side (19 px).
TEST_F(LayoutCheckTest, AGrownUpsPopupHoldsItsControlsAndTextsToTheGrownUpsFloors) {
    engine::Device device;
    device.measuredDpi = 160;
    runtime.app().Lend<engine::Device>(&device);
    engine::SceneObject& corner = Centered(*rootObject, {0, 0}, {2000, 1400}, "Corner").object();
    const auto button = [](engine::SceneObject& parent, const char* name, Vec2 at) {
        engine::SceneObject& o = parent.CreateChild(name);
        auto& r = o.AddBehaviour<engine::RectTransform>();
        r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r.SetAnchoredPosition(at);
        // 135 x 0.375 is about 50.6 px, between the two floors of 44 and 57 px. Two buttons of the
        // same size therefore get different verdicts purely from whether they sit inside the
        // grown-ups' popup.
        r.SetSizeOffset({135, 135});  // 51 px
        o.AddBehaviour<engine::UIImage>();
        o.AddBehaviour<engine::Button>();
    };
    button(*rootObject, "ChildsButton", {0, 800});
    button(corner, "GrownUpsButton", {-600, 0});
    engine::SceneObject& words = Centered(corner, {300, 0}, {900, 200}, "Words").object();
    auto& text = words.AddBehaviour<engine::UIText>();
    text.SetFontSize(40);  // 15 px: a child's screen's floor, not a grown-up's
    // 39 bytes of Latin, then Cyrillic: the problem quotes whole characters only.
    text.SetText("small print ...........................Мелкий шрифт");
    for (int i = 0; i < 2; ++i) {
        engine::UpdateLayout(runtime);
        runtime.RunFrame(1.0 / 60);
    }
    // Added after the frames: without a screen controller a popup leaves on its first frame.
    corner.AddBehaviour<BasicPopup>().forGrownUps = true;
    // The fixture's helper is not used here, because it would run frames after the popup was added
    // and it does not pass on the measurements.
    layout_report::Screen measured;
    const std::vector<std::string> problems =
        layout_check::Check(runtime, *rootObject, nullptr, &measured);
    EXPECT_TRUE(Has(problems, "ChildsButton: smaller than the child's touch floor of 57 px"));
    EXPECT_FALSE(Has(problems, "GrownUpsButton"));
    EXPECT_TRUE(Has(problems,
                    "Words: text \"small print ...........................\" shown under "
                    "its floor of 19 px"))
        << testing::PrintToString(problems);
    ASSERT_EQ(measured.controls.size(), 2u);
    const layout_report::Control& grownUps = measured.controls[0];  // the corner comes first
    EXPECT_EQ(grownUps.name, "ui/Corner/GrownUpsButton");
    EXPECT_EQ(grownUps.kind, "button");
    EXPECT_TRUE(grownUps.grownUps);
    // 7 mm at 160 dots per 25.4 mm is about 44.1 px. The measured floor is kept unrounded, though
    // the problem lines print whole pixels.
    EXPECT_NEAR(grownUps.floor, 7 * 160 / 25.4f, 0.01f);
    // The reported rectangle is in screen pixels, not canvas units: 135 x 768 / 2048 is about
    // 50.6.
    EXPECT_NEAR(grownUps.rect.width, 135 * 768 / 2048.0f, 0.5f);
    EXPECT_FALSE(measured.controls[1].grownUps);
    ASSERT_EQ(measured.texts.size(), 1u);
    EXPECT_NEAR(measured.texts[0].drawn, 15, 0.5f);
    const std::string json = layout_report::ToJson({measured});
    EXPECT_NE(json.find("\"name\":\"ui/Corner/GrownUpsButton\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"drawn_size\":15"), std::string::npos) << json;
}

// A 4:3 tablet's floor is 38 px (102 units): cells of 300 units fit two across 700 at 0.96.
TEST_F(LayoutCheckTest, AGridInOneColumnWhereTwoFitAtTheFloorAndAPaletteHidingAChoiceAreNamed) {
    // Returns the grid's object so that the caller can add more to it. The cells are bare
    // rectangles without image or button, which leaves the grid itself as the thing under test.
    const auto grid = [&](const char* name, Vec2 at, Vec2 size, int columns, int cells,
                          engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = Centered(parent ? *parent : *rootObject, at, size, name).object();
        auto& g = o.AddBehaviour<engine::GridLayout>();
        g.cellSize = {300, 300};
        g.spacing = {20, 20};
        g.constraint = engine::GridLayout::Constraint::FixedColumnCount;
        g.constraintCount = columns;
        for (int i = 0; i < cells; ++i)
            o.CreateChild("Cell" + std::to_string(i)).AddBehaviour<engine::RectTransform>();
        return &o;
    };
    // Six cells of 300 with five gaps of 20 are 1900 units, so one column fills the height
    // exactly. Nothing overflows; the fault is only that the width of 700 has room for two, 300 +
    // 20 + 300 = 620.
    grid("Tower", {-900, 0}, {700, 1900}, 1, 6);
    grid("Pairs", {0, 0}, {700, 1000}, 2, 6);
    grid("Narrow", {900, 0}, {200, 1900}, 1, 6);  // two would be 91 units: under the floor
    // A palette whose view shows its first row of two only.
    engine::SceneObject& view = Centered(*rootObject, {0, 700}, {700, 330}, "View").object();
    view.AddBehaviour<engine::RectMask>();
    // The palette's top edge is at -160 + 325 = 165, level with the top of the 330 high view. The
    // first row ends 300 below that, inside the view; the second starts at 320, leaving just 10
    // units of it showing, so two of the four choices count as hidden.
    grid("Palette", {0, -160}, {700, 650}, 2, 4, &view)->AddBehaviour<EveryChoiceInView>();
    layout_check::Counts counts;
    const std::vector<std::string> problems = Check(&counts);
    EXPECT_TRUE(Has(problems, "Tower: one column where two fit at the touch floor"))
        << testing::PrintToString(problems);
    EXPECT_FALSE(Has(problems, "Pairs"));
    EXPECT_FALSE(Has(problems, "Narrow"));
    EXPECT_TRUE(Has(problems, "View/Palette: 2 of its 4 choices out of view"));
    EXPECT_EQ(counts.grids, 4);
}

// The 100 x 100 start size covers none of these screens, so the background passes only if
// CoverParent resizes it after each change. At 720 x 1280 a 4:3 image must grow to about 1707 x
// 1280 px; at 2520 x 1080 it must be 2520 x 1890. The ratio check rules out covering by
// stretching.
TEST_F(LayoutCheckTest, ABackgroundThatCoversKeepsItsAspectOnEveryShapeAndPasses) {
    engine::SceneObject& background =
        Centered(*rootObject, {0, 0}, {100, 100}, "Background").object();
    auto& image = background.AddBehaviour<engine::UIImage>();
    image.SetSprite(std::make_shared<engine::Sprite>(engine::Texture::Create(400, 300)));
    background.AddBehaviour<CoverParent>();
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{720, 1280}, Vec2{2520, 1080}, Vec2{800, 800}}) {
        SCOPED_TRACE(screen.x);
        camera.SetScreenSize(int(screen.x), int(screen.y));
        const std::vector<std::string> problems = Check();
        EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
        const engine::RectF r = background.GetBehaviour<engine::RectTransform>()->rect();
        EXPECT_NEAR(r.width / r.height, 4.0f / 3, 1e-3f);
    }
}

// Snow on the screen under a popup draws before the dimmer, dimmed with the screen; snow after
// the dimmer would be bright over it. The popup's own effects are its own.
TEST_F(LayoutCheckTest, SnowUnderAPopupIsDrawnBeforeTheDimmer) {
    const auto snow = [&](const char* name) -> engine::SceneObject& {
        engine::SceneObject& o = Centered(*rootObject, {0, 0}, {100, 100}, name).object();
        auto& fx = o.AddBehaviour<engine::ParticleSystem>();
        fx.settings().looping = true;
        fx.Emit(5);
        return o;
    };
    // The order of creation is the order of drawing here, so these lines must stay as they are:
    // one effect before the dimmer and one after it.
    snow("SnowBelow");
    engine::SceneObject& dimmer = Centered(*rootObject, {0, 0}, {2000, 2000}, "Dimmer").object();
    dimmer.AddBehaviour<engine::UIImage>();
    engine::SceneObject& popup = Centered(*rootObject, {0, 0}, {800, 800}, "Popup").object();
    snow("SnowAbove");
    // Created after the dimmer as well, but moved under the popup, which is what exempts it.
    snow("PopupSparkle").SetParent(&popup);
    // Called only for the frames it runs; the problems it returns are not looked at.
    Check();
    const std::vector<std::string> problems = layout_check::OverTheDimmer(runtime, dimmer, popup);
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
    EXPECT_TRUE(Has(problems, "SnowAbove: a lasting effect drawn over the popup dimmer"));
    // The tree is otherwise unchanged, so the same snow is no longer a problem once the dimmer is
    // inactive.
    dimmer.SetActive(false);
    EXPECT_TRUE(layout_check::OverTheDimmer(runtime, dimmer, popup).empty()) << "no popup open";
}

// Pieces of play on a 400 x 300 screen with a 10 px margin and a back button at the top left.
TEST(Clearance, PiecesKeepTheMarginFromEdgesAndControlsAndOverlapNoOther) {
    // Boxes are given as lower-left and upper-right corners with y going up, so 250 to 290 is near
    // the top of the 300 px screen.
    const std::vector<clearance::Box> controls = {{"Back", {10, 250}, {50, 290}}};
    // The cases also fix the finer rules. Pieces sharing an edge, as at x = 150, do not overlap
    // and need no margin between them. An overlap is told once, under the first piece. A gap of 5
    // px both across and up reads as 5, not the diagonal 7.07. Past an edge the distance turns
    // negative: 400 - 420 = -20.
    const struct {
        const char* what;
        std::vector<clearance::Box> pieces;
        std::vector<std::string> problems;
    } cases[] = {
        {"apart and clear", {{"A", {100, 100}, {150, 150}}, {"B", {150, 100}, {200, 150}}}, {}},
        {"near the bottom edge",
         {{"A", {100, 4}, {150, 50}}},
         {"A: 4 px from the screen's edge (margin 10 px)"}},
        {"near the back button",
         {{"A", {55, 200}, {100, 245}}},
         {"A: 5 px from Back (margin 10 px)"}},
        {"overlapping",
         {{"A", {100, 100}, {150, 150}}, {"B", {140, 140}, {190, 190}}},
         {"A: overlaps B"}},
        {"off the right edge",
         {{"A", {380, 100}, {420, 150}}},
         {"A: -20 px from the screen's edge (margin 10 px)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clearance::Problems(c.pieces, controls, {400, 300}, 10), c.problems) << c.what;
}

}  // namespace
