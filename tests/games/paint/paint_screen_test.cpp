// The paint screen through its real template: gestures, stamps, pinch and bounds, the palette,
// loading broken saves, saving, and the options screen's thumbnails.
#include <sqlite3.h>

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "games/paint/game_paint_options.h"
#include "games/paint/keep_paintings.h"
#include "games/paint/paint_brush_controller.h"
#include "games/paint/paint_save.h"
#include "paint_fixture.h"

namespace {

// Positions are drawing-texture pixels with y counted up from the bottom, which is why the sky has
// the large y.
constexpr int kSkyX = 512, kSkyY = 921;    // amigos picture 1: the sky
constexpr int kBodyX = 300, kBodyY = 300;  // and the big friend's body
constexpr int kLineX = 8, kLineY = 512;    // the frame's outline

const engine::Color32 kWhite{255, 255, 255, 255};

}  // namespace

// The gestures that must not paint come first and a plain tap last. The tap shows that the same
// spot can be filled, and that neither gesture left anything behind that blocks the next touch.
TEST_F(PaintFixture, TapFillsDragAndTwoFingersDoNotTheTapAfterDoes) {
    GamePaint& g = OpenPaint();
    const engine::Color32 first = g.paintComponent->fillColor();
    EXPECT_EQ(first, engine::ToColor32(g.colorList[0]));

    // Down, drag past the threshold, up: no fill.
    const engine::Vec2 sky = ScreenOfPixel(g, kSkyX, kSkyY);
    input.BeginFrame();
    input.PointerDown(0, sky);
    runtime.RunFrame(1.0 / 60);
    // Five moves of 12 end 60 to the right, where the finger is then lifted, so the release adds
    // no movement of its own.
    for (int i = 1; i <= 5; ++i) {
        input.BeginFrame();
        input.PointerMove(0, sky + engine::Vec2{12.0f * i, 0});
        runtime.RunFrame(1.0 / 60);
    }
    input.BeginFrame();
    input.PointerUp(0, sky + engine::Vec2{60, 0});
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(Pixel(g, kSkyX, kSkyY), kWhite);

    // Two fingers down and up: no fill.
    const engine::Vec2 body = ScreenOfPixel(g, kBodyX, kBodyY);
    // Both fingers go down in one frame and up in another without moving, so only their number can
    // hold the fill back, not a drag.
    input.BeginFrame();
    input.PointerDown(0, sky);
    input.PointerDown(1, body);
    runtime.RunFrame(1.0 / 60);
    input.BeginFrame();
    input.PointerUp(0, sky);
    input.PointerUp(1, body);
    runtime.RunFrame(1.0 / 60);
    // Two idle frames, so that a fill made late would be seen as well.
    Step(2);
    EXPECT_EQ(Pixel(g, kSkyX, kSkyY), kWhite);
    EXPECT_EQ(Pixel(g, kBodyX, kBodyY), kWhite);

    // The tap after them fills the sky only; a tap on the outline changes nothing.
    Tap(sky);
    EXPECT_EQ(Pixel(g, kSkyX, kSkyY), first);
    EXPECT_EQ(Pixel(g, kBodyX, kBodyY), kWhite);
    // The count shows a fill wherever it lands, which a look at a single pixel would miss.
    const int fills = g.paintComponent->fillCount();
    Tap(ScreenOfPixel(g, kLineX, kLineY));
    EXPECT_EQ(g.paintComponent->fillCount(), fills);
}

TEST_F(PaintFixture, StampModePlacesUpToTheLimitAndStartsOverAfterRemoval) {
    GamePaint& g = OpenPaint();
    g.ChangeMode(PaintMode::Stamp);
    Step();
    GamePaintCanvas& canvas = *g.drawingCanvas;
    const engine::Vec2 at = ScreenOfPixel(g, kSkyX, kSkyY);
    Tap(at);
    ASSERT_EQ(canvas.stamps.size(), 1u);
    EXPECT_EQ(canvas.stamps[0].name, g.selectedStamp->name());
    EXPECT_EQ(canvas.stamps[0].sceneObject->name(), g.selectedStamp->name() + " 0");
    EXPECT_EQ(Pixel(g, kSkyX, kSkyY), kWhite);  // stamp mode does not paint

    // The tap placed one stamp and this asks for 154 more, 155 in all, so the last five must be
    // refused.
    for (int i = 1; i < 155; ++i) canvas.CreateStamp(at);
    EXPECT_EQ(canvas.stamps.size(), 150u);
    // Each stamp's depth is -2 times its order, so later ones do not share a depth with earlier
    // ones; the 150th has order 149 and lies at -298.
    EXPECT_FLOAT_EQ(canvas.stamps[149].sceneObject->localPosition().z, -2.0f * 149);

    canvas.RemoveAllStamps();
    Step();
    EXPECT_TRUE(canvas.stamps.empty());
    // An empty list is not enough: the stamps' scene objects must be gone too, or they would still
    // be drawn.
    EXPECT_EQ(canvas.stampArea->object().childCount(), 0u);
    Tap(at);
    ASSERT_EQ(canvas.stamps.size(), 1u);
    // Orders begin at 0 again, and with them the depths; carrying on from the old count would push
    // new stamps ever further along z.
    EXPECT_EQ(canvas.stamps[0].order, 0);
}

TEST_F(PaintFixture, PinchScalesByFingerDistanceWithinZoomAndBoundsCoverThePaper) {
    GamePaint& g = OpenPaint();
    engine::SceneObject& area = g.drawingArea->object();
    EXPECT_FLOAT_EQ(area.localScale().x, g.minZoom);
    const engine::Vec2 c = ScreenOfPixel(g, 512, 512);
    // Moves two fingers evenly about the same centre, so the scale should change by endHalf /
    // startHalf until a zoom limit stops it. Each pinch starts from the scale the one before it
    // left.
    auto pinch = [&](float startHalf, float endHalf) {
        input.BeginFrame();
        input.PointerDown(0, c - engine::Vec2{startHalf, 0});
        input.PointerDown(1, c + engine::Vec2{startHalf, 0});
        runtime.RunFrame(1.0 / 60);
        for (int i = 1; i <= 10; ++i) {
            // Ten even steps: from 50 to 100 the first is 55 and the tenth exactly 100, the same
            // place the fingers are lifted from.
            const float h = startHalf + (endHalf - startHalf) * i / 10;
            input.BeginFrame();
            input.PointerMove(0, c - engine::Vec2{h, 0});
            input.PointerMove(1, c + engine::Vec2{h, 0});
            runtime.RunFrame(1.0 / 60);
        }
        input.BeginFrame();
        input.PointerUp(0, c - engine::Vec2{endHalf, 0});
        input.PointerUp(1, c + engine::Vec2{endHalf, 0});
        runtime.RunFrame(1.0 / 60);
        Step(2);  // fingers off the glass between pinches
    };
    // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to show
    // that the drawing area reaches every edge of the paper. The 0.01 allows for float rounding.
    auto covers = [&] {
        engine::Vec3 l[4], a[4];
        g.paperLimits->GetWorldCorners(l);
        g.drawingArea->GetWorldCorners(a);
        return a[0].x <= l[0].x + 0.01f && a[0].y <= l[0].y + 0.01f && a[2].x >= l[2].x - 0.01f &&
               a[2].y >= l[2].y - 0.01f;
    };
    // The fingers go from 100 apart to 200, which takes the scale from a minZoom of 1 to 2.
    pinch(50, 100);  // distance doubled
    EXPECT_NEAR(area.localScale().x, 2.0f, 0.01f);
    EXPECT_FLOAT_EQ(area.localScale().z, 1);
    EXPECT_TRUE(covers());
    pinch(20, 200);  // ten times: held at maxZoom
    EXPECT_FLOAT_EQ(area.localScale().x, g.maxZoom);
    EXPECT_TRUE(covers());
    // From 400 apart to 20 asks for a twentieth of the scale, which is held at minZoom.
    pinch(200, 10);
    EXPECT_FLOAT_EQ(area.localScale().x, g.minZoom);
    EXPECT_TRUE(covers());
    pinch(0, 100);  // both fingers on one pixel at first: still a finite scale in range
    EXPECT_TRUE(std::isfinite(area.localScale().x));
    EXPECT_GE(area.localScale().x, g.minZoom);
    EXPECT_LE(area.localScale().x, g.maxZoom);

    // At minZoom a one-finger drag is undone in the same frame.
    const engine::Vec3 before = area.position();
    // The handlers are called directly, so the drag reaches the canvas without first having to
    // pass a movement threshold.
    g.drawingCanvas->OnPointerDown(*std::make_unique<engine::PointerEventData>());
    engine::PointerEventData drag;
    drag.delta = {40, 30};
    g.drawingCanvas->OnDrag(drag);
    Step();
    EXPECT_NEAR(area.position().x, before.x, 0.01f);
    EXPECT_NEAR(area.position().y, before.y, 0.01f);
}

TEST_F(PaintFixture, PaletteChoosesOnceSendsBytesAndRemembersAcrossModes) {
    GamePaint& g = OpenPaint();
    PaintBrushController& palette = *g.palette;
    ASSERT_EQ(palette.brushes.size(), 9u);
    EXPECT_EQ(palette.selectedBrush, palette.brushes[0].get());
    Step(40);  // the chosen look is reached in 0.5 s
    EXPECT_EQ(palette.brushes[0]->graphNode->anchoredPosition(),
              palette.brushes[0]->selectedMarker->anchoredPosition());

    // The colour is held both in the controller's list and in the brush, so both are changed to
    // keep them in agreement.
    palette.colorList[3] = {1, 0.5f, 0, 1};
    palette.brushes[3]->color = {1, 0.5f, 0, 1};
    palette.brushes[3]->SetColor();
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(g.paintComponent->fillColor(), (engine::Color32{255, 128, 0, 255}));
    const auto tween = palette.brushes[3]->animationinstance;
    palette.brushes[3]->SetColor();  // the chosen one again: nothing restarts
    // The same animation as before means that the second choice started no new one.
    EXPECT_EQ(palette.brushes[3]->animationinstance, tween);

    g.ChangeMode(PaintMode::Stamp);
    EXPECT_EQ(g.mode, PaintMode::Stamp);
    EXPECT_EQ(palette.stamps.size(), g.stamps.size());
    EXPECT_EQ(g.selectedStamp, g.stamps[0]);
    palette.stamps[2]->SetStamp();
    EXPECT_EQ(g.selectedStamp, g.stamps[2]);
    // Puts in a colour that is not in the palette. The check after going back to Fill can then
    // pass only if the remembered colour is sent again, not if the old one was merely left in
    // place.
    g.paintComponent->SetFillColor({1, 2, 3, 4});
    g.ChangeMode(PaintMode::Fill);
    g.ChangeMode(PaintMode::Fill);  // counts even when nothing changes
    // Stamp, Fill and the repeated Fill; opening the screen does not count.
    EXPECT_EQ(g.changeModeCount, 3);
    EXPECT_EQ(palette.lastSelectedColor, 3);
    EXPECT_EQ(g.paintComponent->fillColor(), (engine::Color32{255, 128, 0, 255}));
    g.ChangeMode(PaintMode::Stamp);
    // The stamp is remembered as the colour is: without that, this would be the first stamp, the
    // one chosen on the first visit.
    EXPECT_EQ(g.selectedStamp, g.stamps[2]);
}

TEST_F(PaintFixture, BrokenStoredStampsAndPaintingStillLoadAndGiveInputBack) {
    const paint::SaveKeys k = paint::SaveKeysFor("amigos", 1);
    // Both values are stored before the screen opens, because it reads them while opening. One
    // stamp has a name that is not known, the other is good.
    AppPrefs::Of(runtime).SetString(
        k.stamps, R"({"stamps":[{"name":"no_such_stamp","pos":{"x":1,"y":2},"order":4},)"
                  R"({"name":"stamp_star","pos":{"x":0,"y":0},"order":5}]})");
    // The percent sign is not a Base64 character, so decoding fails and the picture has to open
    // unpainted, as one that was not resumed.
    AppPrefs::Of(runtime).SetString(k.painting, "%%% not base64");
    GamePaint& g = OpenPaint();
    EXPECT_TRUE(InputOpen());
    EXPECT_FALSE(g.resumed);
    EXPECT_EQ(Pixel(g, kSkyX, kSkyY), kWhite);
    ASSERT_EQ(g.drawingCanvas->stamps.size(), 2u);  // the unknown one is kept for the next save
    // The depth comes from the stored order, 5, and not from the place in the list: index 1 would
    // have given -2.
    EXPECT_FLOAT_EQ(g.drawingCanvas->stamps[1].sceneObject->localPosition().z, -10);
    EXPECT_EQ(AppPrefs::Of(runtime).GetString(k.painting), "%%% not base64");  // never overwritten

    // Text that cannot be read leaves the stamps already placed alone instead of clearing them.
    g.drawingCanvas->LoadStamps("{ not json");
    EXPECT_EQ(g.drawingCanvas->stamps.size(), 2u);
}

TEST_F(PaintFixture, StoredStampsBeyondTheLimitAreDroppedOnLoadFirstPlacedKept) {
    StampArray many;
    // The orders run from 0 to 199, so the first and last order kept show which end was cut.
    for (int i = 0; i < 200; ++i)
        many.stamps.emplace_back("stamp_star", engine::Vec3{float(i), 0, 0}, i);
    const paint::SaveKeys k = paint::SaveKeysFor("amigos", 1);
    AppPrefs::Of(runtime).SetString(k.stamps, StampArrayToJson(many));
    // Has to exist before the screen opens, since the warnings come while the stamps load.
    engine::LogCapture log;
    GamePaint& g = OpenPaint();
    // A reference to the canvas's own list, so the size read after the tap below is the current
    // one.
    const auto& loaded = g.drawingCanvas->stamps;
    ASSERT_EQ(loaded.size(), 150u);
    EXPECT_EQ(loaded.front().order, 0);
    EXPECT_EQ(loaded.back().order, 149);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the stored stamps are 200"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "50 are dropped"));
    g.ChangeMode(PaintMode::Stamp);
    Tap(ScreenOfPixel(g, kBodyX, kBodyY));  // full: no 151st
    EXPECT_EQ(loaded.size(), 150u);
}

TEST_F(PaintFixture, SaveWritesThreeKeysInOneFrameAndResumes) {
    // Index 1 is picture 2, hence the keys for number 2 below.
    GamePaint& g = OpenPaint(1);
    Tap(ScreenOfPixel(g, kSkyX, kSkyY));
    g.ChangeMode(PaintMode::Stamp);
    Tap(ScreenOfPixel(g, kBodyX, kBodyY));
    const paint::SaveKeys k = paint::SaveKeysFor("amigos", 2);
    g.Save();  // as if pressed in the frame about to run
    // After the first frame input is already closed but nothing is written, so the child cannot
    // change the painting between the press and the write.
    Step(1);
    EXPECT_FALSE(InputOpen());
    EXPECT_FALSE(AppPrefs::Of(runtime).HasKey(k.painting));
    // Read between the two frames, so that the difference below belongs to the writing frame
    // alone.
    const std::uint64_t commits = prefs->commit_count();
    Step(1);  // the second end of frame writes all three; they land in one commit
    EXPECT_TRUE(AppPrefs::Of(runtime).HasKey(k.painting) &&
                AppPrefs::Of(runtime).HasKey(k.stamps) && AppPrefs::Of(runtime).HasKey(k.thumb));
    EXPECT_EQ(prefs->commit_count(), commits + 1);
    EXPECT_TRUE(g.savingIndicator->activeSelf());
    // 70 frames, a little over a second, cover the saving sign and the change back to the options.
    Step(70);
    EXPECT_EQ(Current()->object().name(), "PaintOptions");
    auto thumb = paint::DecodeStoredPicture(AppPrefs::Of(runtime).GetString(k.thumb));
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->width, 256);
    EXPECT_EQ(thumb->height, 256);

    OpenPrefs();  // what the next start finds
    Step(60);
    Current()->ChangeScreen(ScreenExit::Next, {.pack = pack, .picture = PictureNumber(2)});
    Step(60);
    auto* again = dynamic_cast<GamePaint*>(Current());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->resumed);
    // No brush was chosen before the tap, so the stored sky has the first palette colour.
    EXPECT_EQ(Pixel(*again, kSkyX, kSkyY), engine::ToColor32(again->colorList[0]));
    EXPECT_EQ(again->drawingCanvas->stamps.size(), 1u);
}

// With saving switched off by a grown-up, neither the tick, nor a pause, nor leaving writes
// anything, and a painting kept before stays as it was.
TEST_F(PaintFixture, WithSavingSwitchedOffNothingIsWrittenAndTheTickLeaves) {
    // Stands for a painting kept earlier. It belongs to picture 1 while the test paints picture 2,
    // so any change to it would be a stray write.
    const paint::SaveKeys before = paint::SaveKeysFor("amigos", 1);
    AppPrefs::Of(runtime).SetString(before.thumb, "kept before");
    SetKeepsPaintings(runtime, false);
    GamePaint& g = OpenPaint(1);
    Tap(ScreenOfPixel(g, kSkyX, kSkyY));
    Step(60 * 5);  // long past the quiet pause that keeps a painting
    const paint::SaveKeys k = paint::SaveKeysFor("amigos", 2);
    EXPECT_FALSE(AppPrefs::Of(runtime).HasKey(k.painting));
    // The tick still leads back to the options, so a child is not stuck on the screen when there
    // is nothing to write.
    g.Save();
    Step(70);
    EXPECT_EQ(Current()->object().name(), "PaintOptions");
    EXPECT_FALSE(AppPrefs::Of(runtime).HasKey(k.painting));
    EXPECT_FALSE(AppPrefs::Of(runtime).HasKey(k.thumb));
    EXPECT_EQ(AppPrefs::Of(runtime).GetString(before.thumb), "kept before");
    // Switched on again, the next painting is kept.
    SetKeepsPaintings(runtime, true);
    // The setting is changed before the picture is opened again, and the same key that stayed
    // absent above must now appear.
    Current()->ChangeScreen(ScreenExit::Next, {.pack = pack, .picture = PictureNumber(2)});
    Step(60);
    auto* again = dynamic_cast<GamePaint*>(Current());
    ASSERT_NE(again, nullptr);
    Tap(ScreenOfPixel(*again, kSkyX, kSkyY));
    again->Save();
    Step(70);
    EXPECT_TRUE(AppPrefs::Of(runtime).HasKey(k.painting));
}

// A save that does not reach the disk: the child sees the save button change and hears it,
// the painting stays on screen and the last save on disk is kept.
TEST_F(PaintFixture, AFailedSaveIsShownOnTheSaveButtonAndThePaintingStays) {
    const paint::SaveKeys k = paint::SaveKeysFor("amigos", 1);
    AppPrefs::Of(runtime).SetString(k.thumb, "the last save");
    // Has to reach the disk before the lock below is taken; afterwards this value could no longer
    // be written.
    prefs->CommitPending();
    // Another program now holds the store for good: it opens read-only.
    sqlite3* other = nullptr;
    sqlite3_open((dir / "preferences.db").c_str(), &other);
    // The open transaction keeps its lock until the ROLLBACK near the end, so every save attempt
    // in between meets a store it cannot write to.
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    // The steps of OpenPrefs are repeated here because it opens with the default wait for the lock
    // and then checks the version.
    runtime.app().Lend<engine::PreferencesStore>(nullptr);
    prefs.reset();
    prefs = engine::PreferencesStore::Open(dir / "preferences.db", {.lock_wait = {}});
    runtime.app().Lend<engine::PreferencesStore>(prefs.get());
    ASSERT_EQ(prefs->backing(), engine::PreferencesStore::Backing::ReadOnlyFile);

    GamePaint& g = OpenPaint(0);
    engine::LogCapture log;
    Tap(ScreenOfPixel(g, kSkyX, kSkyY));
    const engine::Color32 painted = Pixel(g, kSkyX, kSkyY);
    EXPECT_EQ(g.saveButtonImage->sprite(), g.saveSprite);
    g.Save();
    // Stops at the first frame that reports the failure, or after two seconds, so the sounds are
    // counted while the failure sound is still playing.
    for (int i = 0; i < 120 && !g.saveFailed; ++i) Step(1);
    const auto& sounds = SoundManager::Of(runtime).sounds;
    // Entries without a clip are passed over. Exactly one match means the sound was started once
    // and not again on each frame.
    const auto playing = std::count_if(sounds.begin(), sounds.end(), [](const auto& s) {
        return s->clip && s->clip->name() == "game_paint_save_failed";
    });
    EXPECT_EQ(playing, 1);
    // Half a second more, so that a screen wrongly on its way out would have had time to begin
    // leaving.
    Step(30);
    EXPECT_EQ(Current(), &g);  // the screen stays open
    EXPECT_TRUE(InputOpen());
    EXPECT_EQ(Pixel(g, kSkyX, kSkyY), painted);
    EXPECT_TRUE(g.saveFailed);
    ASSERT_NE(g.saveFailedSprite, nullptr);
    EXPECT_EQ(g.saveButtonImage->sprite(), g.saveFailedSprite);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be written to storage"));
    EXPECT_FALSE(g.savedAtLeastOnce);

    // The lock is released and the read-only store closed before the file is opened again, so the
    // value read comes from the disk and not from a store still in use.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    prefs.reset();
    EXPECT_EQ(engine::PreferencesStore::Open(dir / "preferences.db")->GetString(k.thumb),
              "the last save");
}

TEST_F(PaintFixture, OptionsShowThumbnailsPackPicturesAndSkipUnsetOrBrokenEntries) {
    const paint::SaveKeys second = paint::SaveKeysFor("amigos", 2);
    // A stored thumbnail of a known size, so that the sprite's size can tell it from a picture of
    // the pack.
    engine::Image thumb = engine::MakeImage(256, 256);
    AppPrefs::Of(runtime).SetString(second.thumb, paint::EncodeStoredPicture(thumb));
    AppPrefs::Of(runtime).SetString(paint::SaveKeysFor("amigos", 3).thumb, "broken");
    Open<BasicScreen>("PaintOptions", {.pack = pack});
    StepSeconds(0.3f);
    auto* options = dynamic_cast<GamePaintOptions*>(Current());
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->images.size(), 4u);
    // Only picture 2 has a thumbnail that decodes, so one texture is made; pictures without a save
    // and the broken one show the pack's own sprites.
    EXPECT_EQ(options->textures.size(), 1u);
    // Sprites made from saves are listed without gaps: picture 2's is the first although its image
    // is the second.
    EXPECT_EQ(options->images[1]->sprite(), options->sprites[0]);
    EXPECT_EQ(options->images[1]->sprite()->size(), (engine::Vec2{256, 256}));
    EXPECT_EQ(options->images[0]->sprite()->name(), "game_paint_1");
    EXPECT_EQ(options->images[2]->sprite()->name(), "game_paint_3");  // the broken one
    EXPECT_EQ(AppPrefs::Of(runtime).GetString(paint::SaveKeysFor("amigos", 3).thumb), "broken");

    // With entry 0 unset, entry 1 still shows picture 2's thumbnail.
    options->images[0] = {};
    // Emptied so that the count below shows only what the second Init makes.
    options->sprites.clear();
    options->textures.clear();
    options->Init(ScreenController::Of(runtime));
    // The picture number follows the image's place in the list, so an unset entry is skipped
    // without moving the later ones up.
    EXPECT_EQ(options->images[1]->sprite()->size(), (engine::Vec2{256, 256}));
    EXPECT_EQ(options->textures.size(), 1u);
}
