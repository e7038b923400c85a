// One whole save of the paint screen: the PNG of the 1024 x 1024 painting, the 256 x 256
// snapshot and its PNG, the Base64 texts and the store's one transaction for all of its keys.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/storage/preferences_store.h"
#include "engine/ui/rect_transform.h"
#include "games/paint/paint_pixels.h"
#include "games/paint/painting_store.h"
#include "games/paint/texture_painter.h"

namespace {

// Builds a page of alpha-100 lines, 16 pixels wide every 128, on alpha-255 cells: x = 130 gives
// 130 % 128 = 2 and lies on a line, while (20, 20) lies inside a cell.
engine::TexturePtr Picture() {
    engine::Image im = engine::MakeImage(1024, 1024);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x) {
            const bool line = (x % 128) < 16 || (y % 128) < 16;
            engine::SetPixel(im, x, y, {60, 40, 40, std::uint8_t(line ? 100 : 255)});
        }
    return engine::Texture::FromImage(std::move(im));
}

void BM_WholeSave(benchmark::State& state) {
    engine::Runtime runtime(1);
    engine::Camera camera;
    camera.SetScreenSize(1366, 1024);
    engine::NullRenderer renderer;
    runtime.app().Lend<engine::Camera>(&camera);
    // Lent under the base type, since lookups ask for engine::Renderer and not for the concrete
    // class.
    runtime.app().Lend<engine::Renderer>(&renderer);
    runtime.scenes().Register(0, "bench", [](engine::Scene&) {});
    engine::Scene* scene = runtime.scenes().LoadScene(0);
    engine::SceneObject& area = scene->CreateRoot("Area");
    area.AddBehaviour<engine::RectTransform>().SetSizeOffset({1800, 1800});
    auto& painter = scene->CreateRoot("Surface").AddBehaviour<TexturePainter>();
    painter.referenceArea = area.GetBehaviour<engine::RectTransform>();
    const engine::TexturePtr picture = Picture();
    painter.SetPicture(picture, picture);
    painter.StartPainting(nullptr);
    // No frame is run in this benchmark, so the painter is told to follow the area by a direct
    // call.
    painter.FollowReferenceArea();

    // The process id keeps two runs at the same time from sharing one database.
    const auto dir =
        std::filesystem::temp_directory_path() / ("paint_save_bench_" + std::to_string(::getpid()));
    auto store = engine::PreferencesStore::Open(dir / "preferences.db");
    paint::PaintingStore paintings(*store);
    const std::string stamps =
        R"({"stamps":[{"name":"stamp_star","pos":{"x":1,"y":2},"order":0}]})";
    // The snapshot and the copy of the drawing texture are made inside the loop, so their cost
    // counts as part of a save. The id stays the same, so from the second iteration on the
    // painting has been saved before.
    for (auto _ : state) {
        const engine::Image thumbnail = painter.RenderSnapshot(256, 256);
        benchmark::DoNotOptimize(
            paintings.Save({"natal", 1}, painter.drawingTexture()->ToImage(), stamps, thumbnail));
    }
    // Releases the store before its directory is deleted; paintings was built on it and must not
    // be used after this.
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WholeSave)->Unit(benchmark::kMillisecond);

}  // namespace
