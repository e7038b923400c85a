// The gallery from the paint options: every saved painting newest first, a tap opens it.
#include <gtest/gtest.h>

#include <chrono>

#include "app_run.h"
#include "autoplay/demo_steps.h"
#include "engine/storage/preferences_store.h"
#include "games/paint/gallery_screen.h"
#include "games/paint/game_paint.h"
#include "games/paint/painting_store.h"
#include "games/paint/texture_painter.h"
#include "run_helpers.h"

namespace {

// Writes three paintings straight into the preferences database, then runs the app on the same
// data folder and goes from Home to the gallery and into one painting. Each saved picture is a
// single flat colour, so one pixel is enough to tell which painting was opened. The steps copy
// what they see into local variables, which are compared once the run is over.
engine::Image Filled(int side, engine::Rgba colour) {
    engine::Image image = engine::MakeImage(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) engine::SetPixel(image, x, y, colour);
    return image;
}

TEST(GalleryRun, ThreePaintingsSavedInOrderShowNewestFirstAndATapOpensThatOne) {
    TempDir data("pp-gallery");
    const std::vector<std::pair<paint::SavedPainting, engine::Rgba>> saves = {
        {{"natal", 2}, {200, 30, 30, 255}},
        {{"verao", 1}, {30, 200, 30, 255}},
        {{"natal", 4}, {30, 30, 200, 255}},
    };
    {
        // The inner block destroys the store before Play starts the app on the same folder.
        auto store = engine::PreferencesStore::Open(data.path() / "preferences.db");
        paint::PaintingStore paintings(*store);
        // The saves are stamped 180, 170 and 160 minutes ago: all in the past and all different,
        // so the last one saved is plainly the newest.
        const auto start = std::chrono::system_clock::now() - std::chrono::hours(3);
        for (std::size_t i = 0; i < saves.size(); ++i)
            ASSERT_EQ(paintings.Save(saves[i].first, Filled(1024, saves[i].second), "[]",
                                     Filled(paint::PaintingStore::kThumbnailSide, saves[i].second),
                                     start + std::chrono::minutes(10 * int(i))),
                      paint::SaveOutcome::Saved);
    }
    // These live outside the steps because the screens they are read from are gone when Play
    // returns.
    std::vector<paint::SavedPainting> shown;
    ScreenArgs opened;
    engine::Color32 painted{};
    AppRun app;
    app.dataDir = data.str();
    const int status = app.Play([&](DemoPlayer& d, engine::Runtime&) {
        QueueOpenGame(d, "natal", "paint", "PaintOptions");
        d.Tap("my paintings", [] { return DemoPlayer::FindInScreen("GalleryButton"); })
            .WaitUntil("gallery", [] { return AppRun::OnScreenWithInput("Gallery"); })
            .Then("gallery shown",
                  [&](DemoPlayer&) {
                      // On any other screen the list stays empty and the comparison after the run
                      // fails.
                      if (auto* g = CurrentScreenAs<GalleryScreen>())
                          for (const auto& p : g->paintings()) shown.push_back(p.painting);
                  })
            .Tap("second newest",
                 [] {
                     // Painting_2 has to be the middle save, verao 1, so a gallery listing oldest
                     // or newest first would both pass here; the order itself is checked through
                     // the list.
                     return DemoPlayer::FindInScreen("PaintingScroll/Paintings/Painting_2/Button");
                 })
            .WaitUntil("paint", [] { return AppRun::OnScreenWithInput("GamePaint"); })
            .Then("painting open",
                  [&](DemoPlayer&) {
                      if (auto* paint = CurrentScreenAs<GamePaint>()) {
                          opened = paint->args;
                          if (paint->paintComponent && paint->paintComponent->drawingTexture())
                              painted = paint->paintComponent->drawingTexture()->GetPixel(512, 512);
                      }
                  })
            .Finish();
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(shown, (std::vector<paint::SavedPainting>{{"natal", 4}, {"verao", 1}, {"natal", 2}}));
    EXPECT_EQ(opened.pack, PackId("verao"));
    EXPECT_EQ(opened.picture, PictureNumber(1));
    // Green 200 rules out both natal paintings, whose green is 30, and red 30 rules out a plain
    // light canvas.
    EXPECT_EQ(painted.g, 200);
    EXPECT_EQ(painted.r, 30);
}

}  // namespace
