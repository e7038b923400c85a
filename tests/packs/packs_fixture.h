/*
 * Gives each pack test a temporary folder of its own and a runtime that is lent resources,
 * sprites, input and preferences. The fixture owns these objects; the app only gets pointers to
 * them. A test first writes its texts and pictures into the content folder, then calls MakeManager
 * to put a manager into the loaded scene. OpenPrefs may be called again in mid-test to read the
 * stored preferences back from disk.
 */
#pragma once
// A runtime at 60 frames per second with a content folder of its own (pack pictures and the
// disabled-packs text written per test), the sprite library, input and a preferences store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/png.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "packs/pack_asset_manager.h"
#include "prefs/app_prefs.h"
#include "shell/screen_controller.h"
#include "tests/support/app_harness.h"

class PacksFixture : public ::testing::Test,
                     public harness::Driver<PacksFixture, harness::InputFrames::Fresh> {
  protected:
    // The base takes this class as its template argument; friendship lets it reach the protected
    // members.
    friend Driver;

    PacksFixture()
        : dir(std::filesystem::temp_directory_path() /
              ("packs_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          resources(dir / "content"),
          sprites(resources) {
        // Seed and test name make the folder name, so a later run can meet what a killed one left.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "content");
        runtime.app().Lend<engine::Resources>(&resources);
        runtime.app().Lend<engine::SpriteLibrary>(&sprites);
        runtime.app().Lend<engine::Input>(&input);
        OpenPrefs();
        runtime.scenes().Register(0, "test", [](engine::Scene&) {});
        scene = runtime.scenes().LoadScene(0);
    }
    ~PacksFixture() override { std::filesystem::remove_all(dir); }

    // The preferences store file, opened (again); a reopen is what a restart sees.
    void OpenPrefs() {
        // The loan ends before the store is destroyed, so the app is not left with a pointer to a
        // dead store. The old store is also gone before the same file is opened again.
        runtime.app().Lend<engine::PreferencesStore>(nullptr);
        prefs.reset();
        prefs = engine::PreferencesStore::Open(dir / "preferences.db");
        runtime.app().Lend<engine::PreferencesStore>(prefs.get());
    }
    void WriteText(const std::string& name, const std::string& text) {
        std::ofstream(dir / "content" / name, std::ios::binary) << text;
    }
    // A small opaque picture at the resource path (without extension).
    void WritePicture(const std::string& path) {
        std::filesystem::create_directories((dir / "content" / path).parent_path());
        engine::Image image = engine::MakeImage(2, 2);
        for (auto& b : image.rgba) b = 200;
        auto bytes = engine::EncodePng(image);
        // A failure here returns from this helper only; the calling test runs on, marked as
        // failed.
        ASSERT_TRUE(bytes);
        std::ofstream out(dir / "content" / (path + ".png"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.value().data()),
                  static_cast<std::streamsize>(bytes.value().size()));
    }
    PackAssetManager& MakeManager() {
        auto& m = scene->CreateRoot("PackAssetManager").AddBehaviour<PackAssetManager>();
        m.missingSprite =
            std::make_shared<const engine::Sprite>(engine::Texture::Create(1, 1), "missing");
        return m;
    }

    // Members are built in this order: resources needs dir, and sprites needs resources.
    std::filesystem::path dir;
    engine::Runtime runtime{1};
    engine::Resources resources;
    engine::SpriteLibrary sprites;
    engine::Input input;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::Scene* scene = nullptr;
};
