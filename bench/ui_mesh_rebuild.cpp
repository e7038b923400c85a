// A full rebuild of 50 modified meshes: images whose mesh modifier folds each quad into a
// diamond, all marked dirty, rebuilt in one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_root.h"

namespace {

using namespace engine;

// Moves the six vertices to the midpoints of the rectangle's sides and writes picture uvs.
class DiamondModifier : public MeshModifier {
  public:
    void ModifyMesh(UIMesh& mesh) override {
        // Any other vertex count is left as it was, which also keeps the fixed indices 0 to 5
        // below in range.
        if (mesh.size() != 6) return;
        // Derived from uv0 alone, so folding the positions afterwards does not affect it: uv0 (1,
        // 1) gives uv1 (0.25, 0.333).
        for (UIVertex& v : mesh) v.uv1 = {v.uv0.x * 0.25f, v.uv0.y / 3, 0, 0};
        auto mid = [](const UIVertex& a, const UIVertex& b) {
            return (a.position + b.position) / 2;
        };
        // The order matters: going down from 5, each step reads only its own vertex and lower
        // ones, which still hold the rectangle's corners. Writing vertex 4 first would make this
        // line average a point that had already moved. Vertex 0 comes last and copies vertex 5, so
        // both end on the same midpoint.
        mesh[5].position = mid(mesh[5], mesh[4]);
        mesh[4].position = mid(mesh[4], mesh[3]);
        mesh[3].position = mid(mesh[3], mesh[1]);
        mesh[2].position = mid(mesh[2], mesh[1]);
        mesh[1].position = mid(mesh[1], mesh[0]);
        mesh[0].position = mesh[5].position;
    }
};

void BM_RebuildFiftyModifiedMeshes(benchmark::State& state) {
    Runtime runtime;
    Camera camera;
    camera.SetScreenSize(1920, 1080);
    runtime.app().Lend<Camera>(&camera);
    SceneObject& root = runtime.scenes().activeScene().CreateRoot("ui");
    root.AddBehaviour<RectTransform>();
    root.AddBehaviour<UIRoot>();
    auto sprite = std::make_shared<Sprite>(Texture::Create(64, 64));
    std::vector<UIImage*> images;
    for (int i = 0; i < 50; ++i) {
        SceneObject& o = root.CreateChild("side");
        o.AddBehaviour<RectTransform>().SetSizeOffset({200, 200});
        auto& img = o.AddBehaviour<UIImage>();
        img.SetSprite(sprite);
        o.AddBehaviour<DiamondModifier>();
        images.push_back(&img);
    }
    std::size_t vertices = 0;
    for (auto _ : state) {
        // All images are marked before the first mesh is read. No frame function runs in this
        // loop, so the time measured is what these two passes cause.
        for (UIImage* img : images) img->SetVerticesDirty();
        vertices = 0;
        for (UIImage* img : images) vertices += img->mesh().size();
        // Keeps the compiler from discarding the sum and the reads behind it.
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["meshes"] = double(images.size());
    state.counters["vertices"] = double(vertices);
    // One image speaks for the rest, as all fifty are set up and marked alike.
    state.counters["rebuilds"] = double(images[0]->rebuildCount());
}
BENCHMARK(BM_RebuildFiftyModifiedMeshes)->Unit(benchmark::kMicrosecond);

}  // namespace
