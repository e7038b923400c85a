#pragma once
// A runtime at exactly 60 fps with the shipped content, the pack asset manager on "verao", a
// screen controller holding the memory screens, and the log captured. No clips are registered,
// so every sound played writes one "Missing sound" warning naming it: the log counts the plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../support/app_harness.h"
#include "audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "engine/storage/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/memory/game_memory.h"
#include "games/memory/memory_card.h"
#include "games/memory/memory_templates.h"
#include "packs/pack_asset_manager.h"
#include "shell/analytics_controller.h"
#include "shell/basic_screen.h"
#include "shell/screen_controller.h"
#include "shell/ui_behaviour.h"
#include "shell/ui_build.h"

class MemoryFixture : public ::testing::Test, public harness::Driver<MemoryFixture> {
  public:
    MemoryFixture() {
        runtime.app().Lend<engine::Resources>(&resources);
        runtime.app().Lend<engine::SpriteLibrary>(&sprites);
        AnalyticsController::Of(runtime).logEvents = true;
        runtime.scenes().Register(1, "main", [this](engine::Scene& s) { Build(s); });
        runtime.scenes().LoadScene(1);
        Step();
        log.Clear();
    }
    ~MemoryFixture() override { AnalyticsController::Of(runtime).logEvents = false; }

    // The board dealt for the layout that the options screen would hand over.
    GameMemory& Board(int layout = 0) {
        auto* board = dynamic_cast<GameMemory*>(Show("Memory", {.pack = pack, .layout = layout}));
        EXPECT_NE(board, nullptr);
        return *board;
    }
    std::vector<MemoryCard*> Cards(const GameMemory& board) const {
        std::vector<MemoryCard*> out;
        for (const auto& c : board.parts())
            if (c) out.push_back(c.get());
        return out;
    }
    // Two cards of the same picture, and one that differs from the first.
    struct Trio {
        MemoryCard *a = nullptr, *twin = nullptr, *other = nullptr;
    };
    Trio Pick(const GameMemory& board) const {
        Trio t;
        auto cards = Cards(board);
        t.a = cards.at(0);
        for (auto* c : cards) {
            if (c == t.a) continue;
            if (c->part == t.a->part)
                t.twin = c;
            else if (!t.other)
                t.other = c;
        }
        return t;
    }
    // Plays every sound so far named `name`.
    int Plays(const std::string& name) const { return harness::SoundPlays(log, name); }
    std::vector<std::string> Events(const std::string& name) const {
        return harness::AnalyticsEvents(log, name);
    }

    // Declared first so it outlives the runtime, whose tear-down destroys screens that log.
    engine::LogCapture log;
    engine::Resources resources{PLAYPACKS_CONTENT_DIR};
    engine::SpriteLibrary sprites{resources};
    engine::Runtime runtime{3};
    engine::Handle<ScreenController> controller;
    engine::Handle<PackAssetManager> packs;
    // The pack the screens are opened on.
    PackId pack{"verao"};

  private:
    void Build(engine::Scene& s) {
        auto& manager = s.CreateRoot("PackAssetManager").AddBehaviour<PackAssetManager>();
        manager.missingSprite =
            std::make_shared<const engine::Sprite>(engine::Texture::Create(1, 1), "missing");
        packs = &manager;
        engine::SceneObject& root = s.CreateRoot("Root");
        ui::RectOf(root).SetSizeOffset({2731, 2048});
        auto& c = root.AddBehaviour<ScreenController>();
        harness::AddSideAnchors(root, c, 2731);
        c.screenTemplates = {MemoryOptionsTemplate(), MemoryTemplate(), MemoryEndTemplate(),
                             engine::MakeTemplate("GameSelect", [](engine::SceneObject& r) {
                                 ui::RectOf(r);
                                 r.AddBehaviour<BasicScreen>();
                             })};
        controller = &c;
    }
};
