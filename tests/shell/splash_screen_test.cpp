/*
 * Opens the splash scene in a runtime with a fixed frame length and follows it from creation to
 * its replacement by the main scene. The fixture registers the scenes, and a test then adds
 * preload slices or its own builders, calls Open() and steps the frames. Progress is read from the
 * splash's counters, the captured log and the scene list, so the expectations are mostly exact
 * frame counts. With no slices, scheduling takes 5 frames and the delay 144, so the finish comes
 * at about frame 149. The last two tests check the generated images pixel by pixel and need no
 * runtime.
 */
#include "shell/splash_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "audio/bgm.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/input/input_dispatcher.h"
#include "engine/render/null_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"
#include "scenes/main_scene.h"
#include "scenes/splash_scene.h"
#include "shell/analytics_controller.h"
#include "shell/basic_screen.h"
#include "shell/screen_controller.h"
#include "tests/support/spine_templates.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A runtime stepped at exactly 60 frames per second with the splash scene at build index 0
// and a dummy main scene at 1.
class SplashTest : public ::testing::Test {
  protected:
    SplashTest() {
        runtime.app().Lend<engine::Resources>(&resources);
        runtime.app().Lend<engine::Device>(&device);
        // The builder captures the fixture and reads preload when scene 0 is loaded, not here, so
        // a test can still fill the list after construction.
        runtime.scenes().Register(
            0, "splash", [this](engine::Scene& scene) { BuildSplashScene(scene, preload); });
    }
    // The destructor body runs before the members are destroyed, so the runtime is still there to
    // reach the controller through.
    ~SplashTest() override { AnalyticsController::Of(runtime).logEvents = false; }

    // A main scene with a UI root, as the app's is, so that it fades in.
    void RegisterMainScene() {
        runtime.scenes().Register(1, "main", [](engine::Scene& s) {
            engine::SceneObject& root = s.CreateRoot("Main");
            root.AddBehaviour<engine::RectTransform>();
            root.AddBehaviour<engine::UIRoot>();
        });
    }
    // Null until scene 1 is loaded, so tests assert on it before they use it.
    engine::SceneObject* MainRoot() {
        engine::Scene* main = runtime.scenes().GetScene(1);
        return main ? main->FindRoot("Main") : nullptr;
    }
    // Loads the splash at once, without running a frame. The returned reference lasts only as long
    // as the splash object; a test that runs past the unload must ask the splash handle instead.
    SplashScreen& Open() {
        engine::Scene* scene = runtime.scenes().LoadScene(0);
        splash = scene->FindRoot("SplashScreen")->GetBehaviour<SplashScreen>();
        return *splash;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.RunFrame(kFrame);
    }
    // Steps until the log holds `text`; false when it never comes within the frame budget.
    bool StepUntilLogged(const engine::LogCapture& log, const std::string& text, int budget) {
        // The log is checked before each step and once more after the last, so the clock still
        // stands at the frame that wrote the line when this returns true. A caller can therefore
        // measure time from it.
        for (int i = 0; i < budget; ++i) {
            if (log.Contains(engine::LogLevel::Info, text)) return true;
            Step();
        }
        return log.Contains(engine::LogLevel::Info, text);
    }
    static int CountLines(const engine::LogCapture& log, const std::string& text) {
        int n = 0;
        // Counts whole-line matches, each comparison adding 0 or 1; a line that merely contains
        // the text is not counted.
        for (const auto& line : log.lines()) n += line.text == text;
        return n;
    }

    engine::Runtime runtime{1};
    engine::Resources resources{PLAYPACKS_TEST_DATA_DIR "/localization/basic"};
    engine::Device device{"German"};
    // Set by Open(). It reports gone() once the splash has been destroyed, which a plain pointer
    // could not.
    engine::Handle<SplashScreen> splash;
    // Must be filled before Open(), because the scene builder takes it from here.
    std::vector<StartupSlice> preload;
};

TEST_F(SplashTest, CreationLoadsTheLanguageBeforeAnyFrame) {
    Open();
    // No Step() comes between Open() and this check, so the language has to be loaded while the
    // scene is being created. The fixture's device reports German, which gives "de".
    EXPECT_TRUE(LanguageManager::Of(runtime).ready());
    EXPECT_EQ(LanguageManager::Of(runtime).currentLanguage(), "de");
}

TEST_F(SplashTest, FinishIsScheduledOnTheFifthFrame) {
    RegisterMainScene();
    SplashScreen& s = Open();
    for (int frame = 1; frame <= 4; ++frame) {
        Step();
        EXPECT_EQ(s.count, frame);
        EXPECT_FALSE(s.finished) << "frame " << frame;
        EXPECT_FALSE(s.IsCallPending("Finish")) << "frame " << frame;
    }
    Step();
    EXPECT_TRUE(s.finished);
    // The fifth frame sets finished without raising the counter, so count stays at 4 instead of
    // reaching 5.
    EXPECT_EQ(s.count, 4);
    EXPECT_TRUE(s.IsCallPending("Finish"));
}

TEST_F(SplashTest, FinishRunsTheDelayAfterTheFifthFrameAndLogsInOrder) {
    RegisterMainScene();
    AnalyticsController::Of(runtime).logEvents = true;
    Open();
    Step(5);
    // The start time is read right after the fifth frame, the one that schedules Finish, so the
    // difference below is the delay alone.
    const double fifth = runtime.clock().preciseTime();
    // Capturing starts after the first five frames, so nothing logged during them can enter the
    // exact list compared at the end.
    engine::LogCapture log;
    ASSERT_TRUE(StepUntilLogged(log, kAnalyticsStayLine, 400));
    // Exactly 144 frames of 1/60 s after the fifth frame.
    const double elapsed = runtime.clock().preciseTime() - fifth;
    // 144 / 60 = 2.4 s. The tolerance is far below one frame of about 0.0167 s, so finishing a
    // single frame early or late fails.
    EXPECT_NEAR(elapsed, 2.4, 1e-4);
    EXPECT_TRUE(runtime.scenes().IsLoaded(1)) << "built under the splash before the delay ends";

    std::vector<std::string> texts;
    for (const auto& line : log.lines()) texts.push_back(line.text);
    // Comparing the whole list checks the order of the two lines and also that nothing else was
    // logged in between.
    EXPECT_EQ(texts, (std::vector<std::string>{"analytics: splash_screen language=\"de\"",
                                               kAnalyticsStayLine}));
}

TEST_F(SplashTest, FinishRunsOnceEvenWhenTheSplashStays) {
    // Without a main scene the splash is never unloaded, so any second finish would show.
    SplashScreen& s = Open();
    engine::LogCapture log;
    // 600 frames are some 450 more than the 149 the first finish needs, which leaves ample time
    // for a second one to show up.
    Step(60 * 10);
    EXPECT_EQ(CountLines(log, kAnalyticsStayLine), 1);
    EXPECT_FALSE(s.IsCallPending("Finish"));
    EXPECT_TRUE(runtime.scenes().IsLoaded(0));
}

TEST_F(SplashTest, TheMainSceneWaitsHiddenUnderTheSplashThenFadesInAndTheSplashGoes) {
    RegisterMainScene();
    Open();
    Step(10);
    ASSERT_TRUE(runtime.scenes().IsLoaded(1)) << "loaded with the preload, long before the delay";
    ASSERT_NE(MainRoot(), nullptr);
    engine::LogCapture log;
    // Either sign of the delay's end stops the loop, and alpha is checked before each step, so the
    // frame that hands over is not held to zero. The check after the loop then insists on the
    // hand-over itself.
    while (!log.Contains(engine::LogLevel::Info, kAnalyticsStayLine) && !splash->handedOver()) {
        const auto* group = MainRoot()->GetBehaviour<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->alpha, 0)
            << "hidden until the delay ends, at frame " << runtime.clock().frameCount();
        Step();
    }
    EXPECT_TRUE(splash->handedOver());
    EXPECT_TRUE(runtime.scenes().IsLoaded(0)) << "the splash stays while the main fades in";

    // It fades in over the splash, which goes once the fade is over.
    float last = -1;
    for (int frame = 0; frame < 15; ++frame) {
        const auto* group = MainRoot()->GetBehaviour<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr) << "frame " << frame;
        // The comparison value starts at -1, so an alpha of 0 in the first pass still counts as a
        // rise. After that each frame must be strictly brighter than the one before, for 15 frames
        // in a row.
        EXPECT_GT(group->alpha, last) << "frame " << frame;
        EXPECT_LT(group->alpha, 1) << "frame " << frame;
        last = group->alpha;
        EXPECT_TRUE(runtime.scenes().IsLoaded(0));
        Step();
    }
    // A few extra frames let the fade reach its end and the splash scene unload.
    Step(3);
    EXPECT_FALSE(runtime.scenes().IsLoaded(0));
    EXPECT_TRUE(splash.gone());
    ASSERT_NE(MainRoot(), nullptr);
    const auto* group = MainRoot()->GetBehaviour<engine::CanvasGroup>();
    // The group may be taken away after the fade or left at full alpha; both leave the main scene
    // fully visible.
    EXPECT_TRUE(group == nullptr || group->alpha == 1);
    EXPECT_EQ(engine::GroupAlpha(*MainRoot()), 1);
}

TEST_F(SplashTest, PreloadRunsOneSliceAFrameAndTheMainSceneWaitsForIt) {
    RegisterMainScene();
    // Longer than the delay: the main scene waits for the last slice.
    constexpr int kSlices = 200;
    std::vector<std::int64_t> frames;
    // The number has no meaning; the test follows only the lifetime of this object.
    auto kept = std::make_shared<int>(7);
    for (int i = 0; i < kSlices; ++i)
        preload.push_back({SliceKind::Scene, "part " + std::to_string(i),
                           [&, kept]() -> std::shared_ptr<const void> {
                               frames.push_back(runtime.clock().frameCount());
                               // The frame is recorded first, so frames.size() in the message is
                               // the slice's number counted from 1.
                               EXPECT_FALSE(runtime.scenes().IsLoaded(1))
                                   << "slice " << frames.size();
                               return kept;
                           }});
    SplashScreen& s = Open();
    // Each slice's closure holds a copy of kept. Dropping the list here and the test's own pointer
    // below leaves the splash as the one owner, so the weak pointer shows how long the splash
    // holds on.
    preload.clear();
    std::weak_ptr<int> held = kept;
    kept.reset();
    int steps = 0;
    // The counter is raised only while the main scene is still missing, so after the loop steps
    // equals the number of frames run. The limit of 400 ends the loop if the load never comes.
    while (!runtime.scenes().IsLoaded(1) && steps++ < 400) {
        EXPECT_FALSE(held.expired()) << "what a slice returned stays until the splash goes";
        Step();
    }
    ASSERT_TRUE(runtime.scenes().IsLoaded(1));
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(kSlices));
    // The main scene's load is a slice of its own, the frame after the last one.
    EXPECT_EQ(s.slicesDone(), kSlices + 1);
    EXPECT_EQ(s.mostSlicesInAFrame(), 1);
    // Consecutive frame numbers show that no frame was skipped between slices and that no two
    // slices shared one.
    for (std::size_t i = 1; i < frames.size(); ++i)
        ASSERT_EQ(frames[i], frames[i - 1] + 1) << "slice " << i;
    // 201 slices, counting the main scene's load, at one a frame in 200 steps: the first one runs
    // inside Open(), before the first step.
    EXPECT_EQ(steps, kSlices);
    // 200 frames are already more than the 149 that scheduling and delay take, so 20 more cover
    // the fade and the unload. What the slices returned is then released with the splash.
    Step(20);
    EXPECT_FALSE(runtime.scenes().IsLoaded(0));
    EXPECT_TRUE(held.expired());
}

// The app's way: the main scene built under the splash with its input held and its music
// asleep, every texture it draws sent ahead a slice at a time; at the delay's end Home takes
// input in that very frame, the hand-over wakes the music, and that frame builds nothing.
TEST_F(SplashTest, AtTheDelaysEndHomeTakesInputAtOnceWithNothingLeftToBuild) {
    engine::Resources content{PLAYPACKS_CONTENT_DIR};
    runtime.app().Lend<engine::Resources>(&content);
    engine::NullRenderer renderer;
    runtime.app().Lend<engine::Renderer>(&renderer);
    // The dispatcher lives in the persistent scene, so unloading the splash does not take it away
    // and the same reference can be checked to the end.
    auto& input = runtime.scenes()
                      .persistentScene()
                      .CreateRoot("Input")
                      .AddBehaviour<engine::InputDispatcher>();
    runtime.scenes().Register(1, "main", [](engine::Scene& scene) {
        BuildMainScene(scene, {SpineHomeTemplate("Home")}, {}, MainSceneStart::AtTheHandOver);
        // Three pictures on two textures.
        const engine::TexturePtr shared = engine::Texture::Create(4, 4);
        // The repeated entry makes two pictures share a texture, so sending once per picture would
        // give three uploads instead of two.
        for (const engine::TexturePtr& texture : {shared, shared, engine::Texture::Create(2, 2)}) {
            engine::SceneObject& picture = scene.FindRoot("MainCanvas")->CreateChild("Picture");
            picture.AddBehaviour<engine::RectTransform>();
            picture.AddBehaviour<engine::UIImage>().SetSprite(
                std::make_shared<engine::Sprite>(texture, "picture"));
        }
    });
    int handOvers = 0;
    // Registering index 0 again replaces the fixture's builder, because this splash needs a
    // callback at the hand-over. The callback counts its runs and starts the main scene that was
    // built held.
    runtime.scenes().Register(0, "splash", [&](engine::Scene& scene) {
        BuildSplashScene(scene, {}, [&] {
            ++handOvers;
            StartHeldMainScene(runtime);
        });
    });
    SplashScreen& s = Open();
    engine::LogCapture log;
    // 20 frames are enough to load the main scene and send its two textures, and still far from
    // the end of the delay.
    Step(20);
    ScreenController* controller = ScreenController::Of(runtime);
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->currentScreen(), nullptr);
    EXPECT_EQ(controller->currentScreen()->object().name(), "Home");
    EXPECT_FALSE(input.enabled()) << "a tap on the hidden Home does nothing";
    EXPECT_EQ(BGM::Of(runtime), nullptr) << "no music under the splash";

    // Every texture Home draws went to the GPU, one a frame, before the delay ended.
    std::set<std::uint64_t> drawn;
    // Gathers the texture ids of the graphics in the main scene. The set counts a shared texture
    // once, and graphics without a texture are passed over.
    for (const auto& root : runtime.scenes().GetScene(1)->roots())
        for (const auto* graphic : root->GetBehavioursInChildren<engine::Graphic>(true))
            if (graphic->drawnTexture()) drawn.insert(graphic->drawnTexture()->id());
    ASSERT_EQ(drawn.size(), 2u);
    const std::set<std::uint64_t> prepared(renderer.prepared().begin(), renderer.prepared().end());
    EXPECT_EQ(prepared, drawn);
    // prepared() is compared by length as well, since the set built from it would hide a texture
    // that was sent twice.
    EXPECT_EQ(renderer.prepared().size(), drawn.size()) << "each sent once";
    EXPECT_EQ(s.mostSlicesInAFrame(), 1);

    int objectsBefore = 0;
    while (handOvers == 0 && runtime.clock().frameCount() < 400) {
        // Taken before each step, so when the loop ends it holds the count from just before the
        // hand-over frame. Equality below means that this frame made no objects.
        objectsBefore = runtime.objectsMade();
        Step();
    }
    ASSERT_EQ(handOvers, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, kAnalyticsStayLine));
    EXPECT_TRUE(input.enabled()) << "Home takes input in the hand-over frame";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "startup: Home takes input"));
    EXPECT_NE(BGM::Of(runtime), nullptr) << "the music wakes with the hand-over";
    EXPECT_EQ(runtime.objectsMade(), objectsBefore) << "the hand-over frame built nothing";
    // The next 30 frames cover the fade and the unload of the splash; neither may send another
    // texture or hand over again.
    const std::size_t sent = renderer.prepared().size();
    Step(30);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(renderer.prepared().size(), sent);
    EXPECT_FALSE(runtime.scenes().IsLoaded(0));
    EXPECT_TRUE(input.enabled());
}

// Angle between two rotations about z, in degrees, from their quaternions.
double AngleBetween(engine::Quat a, engine::Quat b) {
    const double dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation, hence the absolute value, and min keeps
    // a rounded dot above 1 out of acos, which would give NaN. For a quarter turn from rest the
    // dot is cos 45° = 0.7071, and twice its arc cosine is 90 degrees.
    return 2 * std::acos(std::min(1.0, std::abs(dot))) * 180 / 3.141592653589793;
}

TEST_F(SplashTest, IndicatorSpinsOneAndAHalfTurnsPerSecondFromTheClock) {
    SplashScreen& s = Open();
    ASSERT_FALSE(s.loading.gone());
    // The steps add up, so the checks fall on frames 1, 8, 48 and 131.
    for (int frames : {1, 7, 40, 83}) {
        Step(frames);
        // 1.5 turns of 360 degrees are 540 degrees a second, so frame 8 expects 8 / 60 * 540 = 72.
        // Later angles pass a full turn, about 1179 at frame 131, so rotations are compared rather
        // than angles.
        const float expected = runtime.clock().time() * 540.0f;
        EXPECT_LT(
            AngleBetween(s.loading->localRotation(), engine::Quat::FromEuler({0, 0, expected})),
            0.05)
            << "at " << runtime.clock().time() << " s";
    }
}

TEST_F(SplashTest, SupportTemplatesAreCreatedSkippingEmptyEntries) {
    auto support = engine::MakeTemplate("Support", [](engine::SceneObject&) {});
    auto iosOnly = engine::MakeTemplate("IosSupport", [](engine::SceneObject&) {});
    auto splashTemplate = engine::MakeTemplate("Splash", [=](engine::SceneObject& root) {
        auto& s = root.AddBehaviour<SplashScreen>();
        // Null entries stand before and after the real one, so skipping must work at both ends and
        // must not stop at the first gap.
        s.instantiateIfAndroid = {nullptr, support, nullptr};
        s.instantiateIfIOS = {iosOnly};
    });
    runtime.scenes().Register(2, "custom",
                              [=](engine::Scene& scene) { splashTemplate->InstantiateIn(scene); });
    engine::Scene* scene = runtime.scenes().LoadScene(2);
    int supports = 0, ios = 0;
    for (const auto& root : scene->roots()) {
        supports += root->name() == "Support";
        ios += root->name() == "IosSupport";
    }
    // One Support root and no IosSupport root: the first list is the one used in this run, and its
    // null entries create nothing.
    EXPECT_EQ(supports, 1);
    EXPECT_EQ(ios, 0);
}

TEST_F(SplashTest, SceneHasRootTitleAndIndicator) {
    SplashScreen& s = Open();
    engine::SceneObject* canvas = runtime.scenes().GetScene(0)->FindRoot("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->GetBehaviour<engine::UIRoot>(), nullptr);
    const auto* title = canvas->Find("Title")->GetBehaviour<engine::UIText>();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->text().empty());
    engine::SceneObject* loading = canvas->Find("Loading");
    ASSERT_NE(loading, nullptr);
    // The handle the splash spins must point at this very object, or the indicator on screen would
    // stand still.
    EXPECT_TRUE(s.loading.Is(loading));
    const auto* image = loading->GetBehaviour<engine::UIImage>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_GT(image->sprite()->size().x, 0);
}

TEST_F(SplashTest, UsesThePackagedArtworkWhenThereIsSome) {
    engine::Resources content{PLAYPACKS_CONTENT_DIR};
    // Lent before Open(), because the pictures are picked while the scene is built.
    runtime.app().Lend<engine::Resources>(&content);
    Open();
    engine::SceneObject* canvas = runtime.scenes().GetScene(0)->FindRoot("Canvas");
    const auto* background = canvas->Find("Background")->GetBehaviour<engine::UIImage>();
    ASSERT_NE(background->sprite(), nullptr);
    // The generated sky is one pixel wide; the packaged background is a full picture.
    EXPECT_GT(background->sprite()->size().x, 1);
    EXPECT_NE(canvas->Find("Loading")->GetBehaviour<engine::UIImage>()->sprite(), nullptr);
}

TEST(SpinnerImage, FadesRoundTheRingSoTheSpinShows) {
    const engine::Image image = MakeSpinnerImage(128);
    ASSERT_TRUE(engine::HasValidSize(image));
    EXPECT_EQ(image.width, 128);
    // The head dot (top) is opaque, the dot across from it faded, the centre empty.
    const int ring = static_cast<int>(128 * 0.36f);
    // The ring radius is 128 * 0.36 = 46.08, cut to 46, so the two dots are read at y = 110 and y
    // = 18. Rows count upwards: the larger y is the top.
    const auto top = engine::GetPixel(image, 64, 64 + ring);
    const auto bottom = engine::GetPixel(image, 64, 64 - ring);
    EXPECT_EQ(top[3], 255);
    EXPECT_GT(bottom[3], 0);
    EXPECT_LT(bottom[3], top[3]);
    EXPECT_EQ(engine::GetPixel(image, 64, 64)[3], 0);
}

TEST(GradientImage, RunsFromBottomToTop) {
    const engine::Image image = MakeGradientImage(5, {0, 0, 0, 255}, {200, 100, 40, 255});
    ASSERT_TRUE(engine::HasValidSize(image));
    EXPECT_EQ(engine::GetPixel(image, 0, 0), (engine::Rgba{0, 0, 0, 255}));
    // Five rows make four steps, so row 2 is exactly halfway: 200, 100 and 40 become 100, 50 and
    // 20.
    EXPECT_EQ(engine::GetPixel(image, 0, 2), (engine::Rgba{100, 50, 20, 255}));
    EXPECT_EQ(engine::GetPixel(image, 0, 4), (engine::Rgba{200, 100, 40, 255}));
}

}  // namespace
