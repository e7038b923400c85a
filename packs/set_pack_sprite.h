#pragma once
// Shows a picture of its screen's pack in the image element on its object, once, on its
// first frame.
#include <string>

#include "engine/core/handle.h"
#include "shell/ui_behaviour.h"

class PackAssetManager;

class SetPackSprite : public UIBehaviour {
  public:
    std::string asset;

  protected:
    void OnFirstFrame() override;

  private:
    engine::Handle<PackAssetManager> packManager;
};
