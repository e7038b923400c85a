// Screens and popups driven by scripted taps through the real frame loop, checked on the
// screenshots it writes.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/platform/app_host.h"
#include "engine/storage/png.h"
#include "run_helpers.h"
#include "scenes/main_scene.h"
#include "shell/basic_popup.h"
#include "shell/basic_screen.h"
#include "shell/screen_controller.h"
#include "tests/support/spine_templates.h"

namespace {

// Both percentages run from the top left corner, as a reader sees the screenshot, while row 0 of
// the image is its bottom row, so y is flipped. In an image 360 high, 90 percent from the top is
// 324 rows down and reads row 35. Keep both values below 100, since 100 lands one pixel outside
// the image.
engine::Rgba PixelAt(const engine::Image& image, float xPercent, float yPercentFromTop) {
    const int x = static_cast<int>(image.width * xPercent / 100);
    const int y = image.height - 1 - static_cast<int>(image.height * yPercentFromTop / 100);
    return engine::GetPixel(image, x, y);
}

// Compares red, green and blue and ignores alpha. The tolerance is inclusive: with the default 6,
// a wanted 242 accepts 236 to 248.
bool Near(engine::Rgba p, engine::Rgba want, int tolerance = 6) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(p[i]) - int(want[i])) > tolerance) return false;
    return true;
}

TEST(SpineRun, TapsChangeScreenAndOpenTwoPopupsOverTheDimmer) {
    TempDir dir("pp-spine");
    const auto script = dir.path() / "taps.txt";
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before RunApp reads it.
    std::ofstream(script) << "at 10 tap 33.5% 55%\n"    // Next: slide to the second screen
                             "at 60 tap 9.5% 12.7%\n"   // Back
                             "at 110 tap 66.5% 55%\n"   // open the first popup
                             "at 170 tap 50% 57.3%\n";  // Another: the second popup
    // These strings need names because argv keeps only their c_str() pointers, which must stay
    // valid until RunApp returns.
    const std::string shots = (dir.path() / "shots").string();
    const std::string data = (dir.path() / "data").string();
    const std::string inputArg = script.string();
    const char* argv[] = {"playpacks",        "--headless",     "--frames",           "240",
                          "--input",          inputArg.c_str(), "--screenshot-every", "10",
                          "--screenshot-dir", shots.c_str(),    "--data-dir",         data.c_str()};
    std::size_t popupsAtEnd = 0;
    std::string screenAt50;
    engine::AppConfig config;
    config.contentDirs = {PLAYPACKS_CONTENT_DIR};
    config.start = [](engine::Runtime& runtime, const engine::Options&) {
        runtime.scenes().Register(1, "Main", [](engine::Scene& scene) {
            BuildMainScene(scene, {SpineHomeTemplate("Home"), SpineSecondTemplate()},
                           {SpinePopupTemplate("SpinePopupA", "SpinePopupB"),
                            SpinePopupTemplate("SpinePopupB", nullptr)});
        });
        return runtime.scenes().LoadScene(1) != nullptr;
    };
    config.afterFrame = [&](engine::Runtime& runtime) {
        // Frame 50 falls between the tap at 10 and the Back tap at 60, so the second screen should
        // be current. The name is copied out because the checks run after RunApp has returned.
        const auto frame = runtime.clock().frameCount();
        if (frame == 50 && ScreenController::Of(runtime) &&
            ScreenController::Of(runtime)->currentScreen())
            screenAt50 = ScreenController::Of(runtime)->currentScreen()->object().name();
        if (frame == 240) popupsAtEnd = ScreenController::ActivePopups(runtime).size();
        return 0;
    };
    ASSERT_EQ(engine::RunApp(static_cast<int>(std::size(argv)), argv, config), 0);
    EXPECT_EQ(screenAt50, "SecondScreen");
    EXPECT_EQ(popupsAtEnd, 2u);

    // Mid-slide: the home screen leaving on the left, the second screen coming from the right.
    auto mid = engine::LoadPngFile(shots + "/frame_000030.png");
    ASSERT_TRUE(mid) << mid.error();
    const engine::Rgba paper{252, 247, 235, 255}, green{217, 242, 217, 255};
    // Twenty frames after the first tap both screens share the picture, one at each edge.
    EXPECT_TRUE(Near(PixelAt(*mid, 5, 90), paper));
    EXPECT_TRUE(Near(PixelAt(*mid, 95, 90), green));
    auto after = engine::LoadPngFile(shots + "/frame_000060.png");
    ASSERT_TRUE(after);
    EXPECT_TRUE(Near(PixelAt(*after, 5, 90), green));

    // The second popup's white card over the dimmed home screen.
    auto popup = engine::LoadPngFile(shots + "/frame_000240.png");
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Near(PixelAt(*popup, 50, 40), {255, 255, 255, 255}));
    const engine::Rgba dimmed = PixelAt(*popup, 5, 95);
    // Undimmed paper has red 252. Below 160 proves the dimmer is there, and above 60 proves the
    // screen still shows through it.
    EXPECT_LT(dimmed[0], 160) << "the dimmer darkens the screen";
    EXPECT_GT(dimmed[0], 60);
}

}  // namespace
