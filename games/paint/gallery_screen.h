#pragma once
// The child's paintings of every pack, newest first, as large pictures: a tap opens one to go
// on painting it; the show button plays them one after another over the whole screen until a
// tap.
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "games/paint/painting_store.h"
#include "shell/basic_screen.h"

namespace engine {
class SceneObject;
class UIImage;
}  // namespace engine

class GalleryScreen : public BasicScreen {
  public:
    static constexpr float kShowSeconds = 3.0f;

    // Set by the template: where the paintings go, and the show's full-screen picture.
    engine::Handle<engine::SceneObject> grid;
    engine::Handle<engine::SceneObject> show;
    engine::Handle<engine::UIImage> showPicture;
    engine::Handle<engine::SceneObject> showButton;

    void Init(ScreenController* owner) override;
    // Opens painting i (of the order shown) on the paint screen.
    void Open(std::size_t index);
    void StartShow();
    void StopShow();
    bool showing() const { return showing_; }
    const std::vector<paint::ListedPainting>& paintings() const { return paintings_; }

  protected:
    void OnFrame() override;

  private:
    void ShowPainting(std::size_t index);
    engine::SpritePtr SpriteOf(engine::Image image, const std::string& name);

    std::vector<paint::ListedPainting> paintings_;
    std::vector<engine::SpritePtr> sprites_;  // the thumbnails, held while the screen lives
    engine::SpritePtr shown_;
    std::size_t showIndex_ = 0;
    float showTime_ = 0;
    bool showing_ = false;
};
