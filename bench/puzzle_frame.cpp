// The puzzle screen built from its template (twelve pieces, 48 side meshes): a frame of the
// running screen collected and drawn by the null renderer, and a rebuild of every side mesh
// (what finishing outlines or new tab shapes cost at most).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_root.h"
#include "games/puzzle/game_puzzle.h"
#include "games/puzzle/game_puzzle_piece.h"
#include "games/puzzle/puzzle_mesh_override.h"
#include "games/puzzle/puzzle_templates.h"
#include "packs/pack_asset_manager.h"
#include "shell/screen_controller.h"
#include "shell/ui_build.h"

namespace {

// Holds everything a running puzzle screen needs, so that each benchmark starts from its own
// settled board. Member order matters: sprites is constructed from resources, so resources has to
// be declared first. When the screen can't be built, sides stays empty, and the benchmarks detect
// that by its size.
struct PuzzleScreen {
    engine::Runtime runtime{1};
    engine::Camera camera;
    engine::NullRenderer renderer;
    engine::Resources resources{PLAYPACKS_CONTENT_DIR};
    engine::SpriteLibrary sprites{resources};
    engine::DrawList list;
    std::vector<engine::UIImage*> sides;

    PuzzleScreen() {
        camera.SetScreenSize(2048, 1536);
        runtime.app().Lend<engine::Camera>(&camera);
        runtime.app().Lend<engine::Renderer>(&renderer);
        runtime.app().Lend<engine::Resources>(&resources);
        runtime.app().Lend<engine::SpriteLibrary>(&sprites);
        engine::Scene& scene = runtime.scenes().activeScene();
        auto& packs = scene.CreateRoot("Packs").AddBehaviour<PackAssetManager>();
        packs.missingSprite = ui::Sprite("ui/common/missing_sprite");
        engine::SceneObject& root = scene.CreateRoot("Canvas");
        ui::RectOf(root);
        root.AddBehaviour<engine::UIRoot>();
        auto& controller = root.AddBehaviour<ScreenController>();
        controller.screenTemplates = {PuzzleTemplate()};
        // The cast gives null both when no screen comes back and when it is of another type; the
        // constructor then stops before running a frame.
        auto* board = dynamic_cast<GamePuzzle*>(
            controller.CreateScreen("Puzzle", root.position(), {.pack = PackId("natal")}));
        if (!board) return;
        // Flattens the board into one list of side images: twelve pieces with four sides each give
        // the 48 that the benchmarks check for. The pointers are not owned here.
        for (const auto& piece : board->pieces)
            for (const auto& side : piece->sides) sides.push_back(side->image());
        // Let the pieces fly out and settle.
        for (int i = 0; i < 120; ++i) Frame();
    }
    // The update comes first so that the list collected after it shows this frame's state. The
    // list is a member and keeps the last frame's contents, which the vertex counter reads after
    // the loop.
    void Frame() {
        runtime.RunFrame(1.0 / 60.0);
        engine::CollectFrame(runtime, list);
        renderer.Draw(list, camera.screenWidth(), camera.screenHeight());
    }
};

void BM_PuzzleScreenFrame(benchmark::State& state) {
    PuzzleScreen s;
    // No return is needed: after SkipWithError the timed loop below runs zero iterations.
    if (s.sides.size() != 48) state.SkipWithError("the puzzle screen did not build");
    for (auto _ : state) s.Frame();
    state.counters["side_meshes"] = double(s.sides.size());
    state.counters["draw_calls"] = s.renderer.drawCallsLastFrame();
    state.counters["vertices"] = double(s.list.vertices().size());
}
BENCHMARK(BM_PuzzleScreenFrame)->Unit(benchmark::kMicrosecond);

// Times mesh building alone: the loop runs no frame, so update, collection and drawing stay out of
// the result.
void BM_PuzzleRebuildAllSideMeshes(benchmark::State& state) {
    PuzzleScreen s;
    if (s.sides.size() != 48) state.SkipWithError("the puzzle screen did not build");
    std::size_t vertices = 0;
    for (auto _ : state) {
        // Reset in each iteration so that the counter reports one rebuild of all sides and not the
        // sum over the iterations.
        vertices = 0;
        for (engine::UIImage* side : s.sides) {
            // Marking comes before reading, as without it mesh() could hand back vertices it
            // already has.
            side->SetVerticesDirty();
            vertices += side->mesh().size();
        }
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["side_meshes"] = double(s.sides.size());
    state.counters["vertices"] = double(vertices);
}
BENCHMARK(BM_PuzzleRebuildAllSideMeshes)->Unit(benchmark::kMicrosecond);

}  // namespace
