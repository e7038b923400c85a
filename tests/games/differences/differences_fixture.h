#pragma once
// A runtime at exactly 60 fps showing the differences screens on a 4:3 screen, with the app's
// content, screens opened on the natal pack, an in-memory preferences store and the dictionary.
// No sound clips are registered, so every play of a sound leaves its missing-sound warning in
// the log: the tests count plays by those lines. Analytics events are read back from the log.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../support/app_harness.h"
#include "audio/sound_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_root.h"
#include "games/differences/differences_game.h"
#include "games/differences/differences_picture.h"
#include "games/differences/differences_templates.h"
#include "localization/language_manager.h"
#include "packs/pack_asset_manager.h"
#include "prefs/app_prefs.h"
#include "shell/analytics_controller.h"
#include "shell/basic_screen.h"
#include "shell/screen_controller.h"
#include "shell/ui_build.h"

class DifferencesTest : public ::testing::Test, public harness::Driver<DifferencesTest> {
  protected:
    friend Driver;

    DifferencesTest() {
        camera.SetScreenSize(1024, 768);
        runtime.app().Lend<engine::Camera>(&camera);
        runtime.app().Lend<engine::PreferencesStore>(store.get());
        runtime.app().Lend<engine::Resources>(&resources);
        runtime.app().Lend<engine::SpriteLibrary>(&sprites);
        runtime.app().Lend<engine::Device>(&device);
        harness::StartLanguageAndAnalytics(runtime);
        runtime.scenes().Register(1, "main", [this](engine::Scene& s) { Build(s); });
        runtime.scenes().LoadScene(1);
        Step();
    }

    DifferencesGame* OpenBoard(int picture = 0) {
        DifferencesGame* board = Open<DifferencesGame>(
            "Differences", {.pack = pack, .picture = PictureNumber::AtIndex(picture)});
        EXPECT_NE(board, nullptr);
        return board;
    }
    DifferencesPicture* PictureOf(DifferencesGame& board, const char* path) {
        engine::SceneObject* o = board.object().Find(path);
        return o ? o->GetBehaviour<DifferencesPicture>() : nullptr;
    }
    int Plays(const std::string& sound) const { return harness::SoundPlays(log, sound); }
    std::vector<std::string> Events(const std::string& name) const {
        return harness::AnalyticsEvents(log, name);
    }

    // Declared first so it outlives the runtime, whose tear-down destroys screens that log.
    engine::LogCapture log;
    engine::Camera camera;
    std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::OpenInMemory();
    engine::Resources resources{PLAYPACKS_CONTENT_DIR};
    engine::SpriteLibrary sprites{resources};
    engine::Device device{"English"};
    engine::Runtime runtime{3};
    engine::Handle<ScreenController> controller;
    engine::Handle<PackAssetManager> packs;
    // The pack the screens are opened on.
    PackId pack{"natal"};

  private:
    void Build(engine::Scene& s) {
        packs = &harness::AddPackManager(s);
        auto& c = harness::AddScreenController(s);
        c.screenTemplates = {harness::HomeStandIn(), DifferencesOptionsTemplate(),
                             DifferencesBoardTemplate(), DifferencesEndTemplate()};
        controller = &c;
    }
};

// A map of the given size, black, for cases to paint.
inline engine::TexturePtr BlankMap(int w, int h) {
    auto t = engine::Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, {0, 0, 0, 255});
    return t;
}
