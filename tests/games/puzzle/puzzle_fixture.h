#pragma once
// A runtime at exactly 60 fps showing the puzzle's screens on a 4:3 screen with the app's
// content, the natal pack and a renderer without a GPU. No sound clips are registered, so each
// play of a sound leaves its missing-sound warning in the log: the tests count plays by those.
// Analytics events are read back from the log too.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/app_harness.h"
#include "audio/sound_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_root.h"
#include "games/puzzle/game_puzzle.h"
#include "games/puzzle/game_puzzle_piece.h"
#include "games/puzzle/puzzle_mesh_override.h"
#include "games/puzzle/puzzle_size_choice.h"
#include "games/puzzle/puzzle_templates.h"
#include "localization/language_manager.h"
#include "packs/pack_asset_manager.h"
#include "prefs/app_prefs.h"
#include "shell/analytics_controller.h"
#include "shell/basic_screen.h"
#include "shell/screen_controller.h"
#include "shell/ui_build.h"

class PuzzleTest : public ::testing::Test,
                   public harness::Driver<PuzzleTest, harness::InputFrames::Fresh> {
  protected:
    friend Driver;

    PuzzleTest() {
        SetScreen(1024, 768);
        runtime.app().Lend<engine::Camera>(&camera);
        runtime.app().Lend<engine::Input>(&input);
        runtime.app().Lend<engine::Renderer>(&renderer);
        runtime.app().Lend<engine::PreferencesStore>(store.get());
        runtime.app().Lend<engine::Resources>(&resources);
        runtime.app().Lend<engine::SpriteLibrary>(&sprites);
        runtime.app().Lend<engine::Device>(&device);
        harness::StartLanguageAndAnalytics(runtime);
        // As the app does at start: the store's version is settled before a test reads it.
        AppPrefs::Of(runtime).CheckVersion();
        runtime.scenes().Register(1, "main", [this](engine::Scene& s) { Build(s); });
        runtime.scenes().LoadScene(1);
        Step();
    }

    void SetScreen(int w, int h) {
        camera.SetScreenSize(w, h);
        input.SetScreen(w, h, 160);
    }
    // The puzzle with every piece at its waiting place.
    GamePuzzle* OpenPuzzle(int picture = 0) {
        GamePuzzle* p =
            Open<GamePuzzle>("Puzzle", {.pack = pack, .picture = PictureNumber::AtIndex(picture)});
        StepSeconds(1.2f);
        return p;
    }
    // The same, cut into `count` pieces: the choice the options screen leaves for the pack.
    GamePuzzle* OpenPuzzle(puzzle::PieceCount count, int picture = 0) {
        RememberPieceCount(runtime, "natal", count);
        return OpenPuzzle(picture);
    }
    // Drops a piece at an offset from its place, as a release there would.
    static void Release(GamePuzzlePiece& piece, engine::Vec2 offset) {
        engine::PointerEventData e;
        piece.OnPointerDown(e);
        piece.elementRect()->SetAnchoredPosition(piece.rightPosition + offset);
        piece.OnPointerUp(e);
    }
    // Places a piece and lets its glide end.
    void Place(GamePuzzlePiece& piece) {
        Release(piece, {});
        StepSeconds(0.25f);
    }
    int Plays(const std::string& sound) const { return harness::SoundPlays(log, sound); }
    std::vector<std::string> Events(const std::string& name) const {
        return harness::AnalyticsEvents(log, name);
    }

    // Declared first so it outlives the runtime, whose tear-down destroys screens that log.
    engine::LogCapture log;
    engine::Camera camera;
    engine::Input input;
    engine::NullRenderer renderer;
    std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::OpenInMemory();
    engine::Resources resources{PLAYPACKS_CONTENT_DIR};
    engine::SpriteLibrary sprites{resources};
    engine::Device device{"English"};
    engine::Runtime runtime{5};
    engine::Handle<ScreenController> controller;
    // The pack the screens are opened on.
    PackId pack{"natal"};

  private:
    void Build(engine::Scene& s) {
        harness::AddPackManager(s);
        auto& c = harness::AddScreenController(s);
        c.screenTemplates = {harness::HomeStandIn(), PuzzleOptionsTemplate(), PuzzleTemplate(),
                             PuzzleEndTemplate(), GameSelectStandIn()};
        controller = &c;
    }
    static engine::TemplateRef GameSelectStandIn() {
        return engine::MakeTemplate("GameSelect", [](engine::SceneObject& root) {
            ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
            root.AddBehaviour<BasicScreen>();
        });
    }
};
