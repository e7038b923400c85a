// A painting is kept however its screen is left, and a few seconds after the child stops; an
// unchanged one is not written again.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "games/paint/paint_autosave.h"
#include "games/paint/paint_brush_controller.h"
#include "games/paint/painting_store.h"
#include "paint_fixture.h"
#include "tests/support/fake_lasting_storage.h"

namespace {

constexpr int kSkyX = 512, kSkyY = 921;  // amigos picture 1: the sky

}  // namespace

class PaintLeaveTest : public PaintFixture {
  protected:
    // Fills the sky with palette colour `color`; returns that colour.
    engine::Color32 PaintSky(GamePaint& g, std::size_t color) {
        g.palette->brushes[color]->SetColor();
        Tap(ScreenOfPixel(g, kSkyX, kSkyY));
        EXPECT_EQ(Pixel(g, kSkyX, kSkyY), engine::ToColor32(g.colorList[color]));
        return Pixel(g, kSkyX, kSkyY);
    }
    // What the next start finds: the stored painting's sky.
    std::optional<engine::Color32> StoredSky() {
        OpenPrefs();
        const auto load = paint::PaintingStore(*prefs).Load({"amigos", 1});
        if (!load.pixels) return std::nullopt;
        const engine::Rgba p = engine::GetPixel(*load.pixels, kSkyX, kSkyY);
        return engine::Color32{p[0], p[1], p[2], p[3]};
    }
    void TapObject(const char* path) {
        engine::SceneObject* o = Current()->object().Find(path);
        ASSERT_NE(o, nullptr) << path;
        engine::Vec3 c[4];
        o->GetBehaviour<engine::RectTransform>()->GetWorldCorners(c);
        Tap(camera.WorldToScreenPoint((c[0] + c[2]) * 0.5f));
    }
};

TEST_F(PaintLeaveTest, APaintingIsThereOnTheNextStartWhicheverWayTheChildLeaves) {
    struct Way {
        const char* name;
        std::function<void()> leave;
    } ways[] = {
        {"the back button", [this] { TapObject("BackButton"); }},
        {"the back key", [this] { StepWithBackKey(); }},
        // What the platform does on SDL's will-enter-background, a page hidden or left, and
        // on the way out of a quit (a closed window, SIGTERM, SIGINT, SIGHUP).
        {"going to the background", [this] { runtime.onSuspend.Invoke(); }},
        {"no tap for a while", [this] { StepSeconds(paint::AutosaveClock::kQuietSeconds + 0.1f); }},
    };
    std::size_t color = 1;
    for (const Way& way : ways) {
        GamePaint& g = OpenPaint();
        const engine::Color32 painted = PaintSky(g, color++);
        Step(2);
        EXPECT_NE(StoredSky(), painted) << way.name << ": saved before leaving";
        // The screen is gone after some ways out: read it only while it is there.
        const engine::Handle<GamePaint> screen(&g);
        way.leave();
        StepSeconds(0.8f);
        EXPECT_EQ(StoredSky(), painted) << way.name;
        if (screen) {
            // The save button's count stays its own.
            EXPECT_FALSE(screen->savedAtLeastOnce) << way.name;
        }
    }
}

TEST_F(PaintLeaveTest, AnUnchangedPaintingIsNotWrittenAgain) {
    GamePaint& g = OpenPaint();
    PaintSky(g, 2);
    g.Save();
    StepSeconds(1.8f);  // saved, and back on the options screen
    ASSERT_EQ(ScreenName(), "PaintOptions");
    const std::uint64_t commits = prefs->commit_count();

    // Opened again and left untouched, every way out.
    OpenPaint();
    StepSeconds(paint::AutosaveClock::kQuietSeconds + 1);
    runtime.onSuspend.Invoke();
    StepWithBackKey();
    StepSeconds(0.8f);
    EXPECT_EQ(ScreenName(), "PaintOptions");
    EXPECT_EQ(prefs->commit_count(), commits);
}

// A colouring page cut short on disk: the child sees it torn, and the painting stored for it
// is the same, byte for byte, after trying to paint and leaving every way.
TEST_F(PaintLeaveTest, ACutShortPictureNeverCostsTheStoredPainting) {
    namespace fs = std::filesystem;
    GamePaint& first = OpenPaint();
    PaintSky(first, 4);
    first.Save();
    StepSeconds(1.8f);
    const paint::SaveKeys keys = paint::SaveKeysFor("amigos", 1);
    const auto stored = [&] {
        std::vector<std::string> values;
        for (const std::string* k : {&keys.painting, &keys.stamps, &keys.thumb, &keys.savedAt})
            values.push_back(prefs->GetString(*k));
        return values;
    };
    const std::vector<std::string> before = stored();
    ASSERT_FALSE(before[0].empty());

    // The content as it is, but for amigos picture 1, cut after its first kilobyte.
    const fs::path content = dir / "content", cutPack = content / "packs" / "amigos";
    const fs::path original = fs::path(PLAYPACKS_CONTENT_DIR);
    fs::create_directories(cutPack);
    for (const auto& e : fs::directory_iterator(original))
        if (e.path().filename() != "packs")
            fs::create_directory_symlink(e.path(), content / e.path().filename());
    for (const auto& e : fs::directory_iterator(original / "packs"))
        if (e.path().filename() != "amigos")
            fs::create_directory_symlink(e.path(), content / "packs" / e.path().filename());
    for (const auto& e : fs::directory_iterator(original / "packs" / "amigos"))
        if (e.path().filename() != "game_paint_1.png")
            fs::create_symlink(e.path(), cutPack / e.path().filename());
    fs::copy_file(original / "packs/amigos/game_paint_1.png", cutPack / "game_paint_1.png");
    fs::resize_file(cutPack / "game_paint_1.png", 1024);
    engine::Resources cutContent(content);
    engine::SpriteLibrary cutSprites(cutContent);
    runtime.app().Lend<engine::Resources>(&cutContent);
    runtime.app().Lend<engine::SpriteLibrary>(&cutSprites);

    engine::LogCapture log;
    auto* opened = Open<GamePaint>("GamePaint", {.pack = pack, .picture = PictureNumber(1)});
    ASSERT_NE(opened, nullptr);
    GamePaint& g = *opened;
    StepSeconds(0.3f);
    engine::SceneObject* notice = g.object().Find("Sheet/Paper/PictureBroken");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, (cutPack / "game_paint_1.png").string()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nothing is saved over it"));
    const engine::SceneObject* tools = g.object().Find("Tools");
    EXPECT_TRUE(!tools ||
                !tools->activeInHierarchy());  // no tick to tap, no colours that do nothing

    Tap(camera.WorldToScreenPoint(notice->position()));  // a child taps the page
    g.Save();                                            // and the tick, had it shown
    StepSeconds(paint::AutosaveClock::kQuietSeconds + 1.5f);
    runtime.onSuspend.Invoke();
    StepWithBackKey();
    StepSeconds(0.8f);
    EXPECT_EQ(ScreenName(), "PaintOptions");
    EXPECT_EQ(stored(), before);
    OpenPrefs();
    EXPECT_EQ(stored(), before);

    runtime.app().Lend<engine::Resources>(&resources);
    runtime.app().Lend<engine::SpriteLibrary>(&sprites);
}

// A browser may clear what it was not asked to keep: the first save asks it.
TEST_F(PaintLeaveTest, TheFirstSaveAsksTheHostToKeepTheSaves) {
    FakeLastingStorage host;
    runtime.app().Lend<engine::LastingStorage>(&host);
    GamePaint& g = OpenPaint();
    PaintSky(g, 3);
    Step(2);
    EXPECT_EQ(host.asked, 0) << "nothing saved yet";
    runtime.onSuspend.Invoke();
    EXPECT_GE(host.asked, 1);
    EXPECT_EQ(host.state(), engine::LastingStorage::State::Granted);
    runtime.app().Lend<engine::LastingStorage>(nullptr);
}
