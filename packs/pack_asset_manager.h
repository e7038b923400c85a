#pragma once
// The one place that turns a pack id and an asset name into a sprite and knows which packs this
// build hides.
#include <set>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "shell/screen_args.h"
#include "shell/ui_behaviour.h"

class PackAssetManager : public UIBehaviour {
  public:
    // The running app's manager: the last one created, while it lives.
    static PackAssetManager* Of(engine::Runtime& runtime);

    // Returned whenever a lookup finds nothing.
    engine::SpritePtr missingSprite;

    // The ids in the "disabled_packs" resource, read on the first call and kept for the run;
    // empty when the resource is absent.
    static const std::vector<std::string>& DisabledPacks(engine::Runtime& runtime);
    static bool IsDisabled(engine::Runtime& runtime, const std::string& packId);

    engine::SpritePtr GetSprite(const std::string& asset, const PackId& pack) const;

  protected:
    void OnCreate() override;

  private:
    // Each missing picture is logged once, however often a screen asks for it.
    mutable std::set<std::string> reportedMissing_;
};

// "packs/" + pack id: the resource folder of a pack's pictures.
std::string PackFolder(const std::string& packId);
// "packs/" + pack id + "/" + asset name.
std::string PackAssetPath(const std::string& packId, const std::string& asset);
