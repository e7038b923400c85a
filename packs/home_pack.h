#pragma once
// One pack button on the home screen: the pack's icon, its name in the current language and a
// badge that marks it as new until the pack is opened for the first time, and, where packs come
// over the network, a mark while the pack is kept for offline play.
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "shell/ui_behaviour.h"

namespace engine {
class SceneObject;
class UIImage;
class UIText;
}  // namespace engine

class PackAssetManager;
class ScreenController;

class HomePack : public UIBehaviour {
  public:
    std::string packId;
    engine::Handle<engine::UIImage> image;
    engine::Handle<engine::UIText> text;
    engine::Handle<engine::SceneObject> isNewObject;
    // Shown while the pack's pictures are kept on the device where they come over the network.
    engine::Handle<engine::SceneObject> offlineMark;

    // The preferences key of the badge; only 1 (opened) is ever written.
    static std::string IsNewKey(const std::string& packId) { return "isNew-" + packId; }

    void Clicked();
    void UpdateName();

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    bool isNew() const;
    void MarkOpened();

    engine::Handle<PackAssetManager> packManager;
    engine::Handle<ScreenController> screenController;
    std::optional<engine::CallbackId> nameListener_;
};
