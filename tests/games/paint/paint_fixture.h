/*
 * Gives each paint test a running app around a preferences file of its own. The constructor makes
 * the folder, lends the runtime its services and the store, and only then loads the scene. From
 * there a test opens a picture with OpenPaint, turns texture pixels into screen points with
 * ScreenOfPixel, sends them in with Tap and reads the result with Pixel. OpenPrefs swaps the store
 * for a fresh one on the same file, so a test can look at what reached the disk.
 */
#pragma once
// The main scene at exactly 60 frames per second on the real content, with a stand-in home that
// leads to the paint options and paint screens, a null renderer and a preferences file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "engine/ui/rect_transform.h"
#include "games/paint/game_paint.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/paint_templates.h"
#include "games/paint/texture_painter.h"
#include "packs/pack_asset_manager.h"
#include "prefs/app_prefs.h"
#include "scenes/main_scene.h"
#include "shell/basic_screen.h"
#include "shell/screen_controller.h"
#include "tests/support/app_harness.h"

class PaintFixture : public ::testing::Test,
                     public harness::Driver<PaintFixture, harness::InputFrames::Fresh> {
  protected:
    friend Driver;

    // The process id and the test's name in the folder's name keep tests that run side by side out
    // of each other's files.
    PaintFixture()
        : dir(std::filesystem::temp_directory_path() /
              ("paint_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          resources(PLAYPACKS_CONTENT_DIR),
          sprites(resources) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The camera and the input must agree on the size, because points worked out by the camera
        // are fed to the input as touches.
        camera.SetScreenSize(1024, 768);
        input.SetScreen(1024, 768, 160);
        runtime.app().Lend<engine::Camera>(&camera);
        runtime.app().Lend<engine::Input>(&input);
        runtime.app().Lend<engine::Resources>(&resources);
        runtime.app().Lend<engine::SpriteLibrary>(&sprites);
        runtime.app().Lend<engine::Renderer>(&renderer);
        OpenPrefs();
        // As the platform does: each frame's writes land in one transaction at its end.
        runtime.onEndOfFrame.Add([this] {
            // A test may have closed the store, which leaves this null.
            if (prefs) prefs->CommitPending();
        });
        runtime.scenes()
            .persistentScene()
            .CreateRoot("Events")
            .AddBehaviour<engine::InputDispatcher>();
        runtime.scenes().Register(1, "main", [](engine::Scene& scene) {
            BuildMainScene(
                scene, {harness::HomeStandIn(), PaintOptionsTemplate(), GamePaintTemplate()}, {});
        });
        runtime.scenes().LoadScene(1);
        Step(2);
    }
    ~PaintFixture() override { std::filesystem::remove_all(dir); }

    void OpenPrefs() {
        // The old store is withdrawn before it is destroyed, so the runtime never lends out a
        // closed one.
        runtime.app().Lend<engine::PreferencesStore>(nullptr);
        prefs.reset();
        prefs = engine::PreferencesStore::Open(dir / "preferences.db");
        runtime.app().Lend<engine::PreferencesStore>(prefs.get());
        AppPrefs::Of(runtime).CheckVersion();
    }
    // Opens picture index (from 0) from the stand-in home and waits until input opens, a second
    // after the change.
    GamePaint& OpenPaint(int index = 0) {
        // Indexes start at 0 and picture numbers at 1: index 1 opens picture 2, whose save keys
        // end in 2.
        Open<GamePaint>("GamePaint", {.pack = pack, .picture = PictureNumber::AtIndex(index)});
        StepSeconds(0.3f);
        auto* paint = dynamic_cast<GamePaint*>(Current());
        EXPECT_NE(paint, nullptr);
        EXPECT_TRUE(ScreenController::Of(runtime)->inputEnabled());
        return *paint;
    }
    bool InputOpen() { return ScreenController::Of(runtime)->inputEnabled(); }
    // The screen point over the middle of drawing-texture pixel (x, y).
    engine::Vec2 ScreenOfPixel(GamePaint& g, int x, int y) {
        const auto& tex = *g.paintComponent->drawingTexture();
        engine::Vec3 c[4];
        g.drawingArea->GetWorldCorners(c);
        // Half a pixel is added to hit the middle: in a texture 1024 wide, x = 512 gives 512.5 /
        // 1024. The corners are read afresh, so a point found before a zoom or a move is stale
        // after it.
        const float u = (x + 0.5f) / tex.width(), v = (y + 0.5f) / tex.height();
        return camera.WorldToScreenPoint(c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v);
    }
    engine::Color32 Pixel(GamePaint& g, int x, int y) {
        return g.paintComponent->drawingTexture()->GetPixel(x, y);
    }
    // Down in one frame and up in the next at the same point, so no movement can turn it into a
    // drag.
    void Tap(engine::Vec2 p, int finger = 0) {
        input.BeginFrame();
        input.PointerDown(finger, p);
        runtime.RunFrame(1.0 / 60.0);
        input.BeginFrame();
        input.PointerUp(finger, p);
        runtime.RunFrame(1.0 / 60.0);
    }

    std::filesystem::path dir;
    // The pack the screens are opened on.
    PackId pack{"amigos"};
    engine::Runtime runtime{1};
    engine::Camera camera;
    engine::Input input;
    // Stays declared above sprites, which is constructed from it.
    engine::Resources resources;
    engine::SpriteLibrary sprites;
    engine::NullRenderer renderer;
    std::unique_ptr<engine::PreferencesStore> prefs;
};
