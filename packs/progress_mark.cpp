#include "packs/progress_mark.h"

#include "engine/core/scene_object.h"
#include "packs/pack_asset_manager.h"

bool ProgressMark::done() const {
    engine::Runtime& rt = runtime();
    const std::string pack = !packId.empty() ? packId : PackAssetManager::CurrentPack(rt);
    return wholePack ? PackDone(rt, pack) : IsDone(rt, game, pack, number);
}

void ProgressMark::Refresh() {
    if (engine::SceneObject* m = mark.get()) m->SetActive(done());
}
