#pragma once
// The paint screen's palette: one button per color (brush mode) or per stamp (stamp mode), every
// one in view. The chosen button's moving part tweens to its marker's look and its "Ring" shows;
// the choice is told to the screen and shown large in `current`.
#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "engine/render/sprite.h"
#include "shell/ui_behaviour.h"
#include "tween/tween.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class UIImage;
}  // namespace engine

class PaintBrushController : public UIBehaviour {
  public:
    // The parts both kinds of button share.
    struct Entry {
        std::int32_t index = 0;
        engine::Handle<engine::SceneObject> root;
        engine::Handle<engine::RectTransform> element;
        engine::Handle<engine::UIImage> graph;
        engine::Handle<engine::Button> button;
        engine::Handle<engine::RectTransform> graphNode;
        engine::Handle<engine::RectTransform> selectedMarker;
        engine::Vec2 startingPos{};
        engine::Handle<PaintBrushController> palette;
        tween::InstanceHandle animationinstance;

        void AnimateSelected(bool state);

      protected:
        // Parents the copy to the list and takes its button; false when it has none.
        bool Place(PaintBrushController& owner, engine::SceneObject& copy,
                   engine::RectTransform& listReference, std::int32_t i);
        bool TakeParts(engine::SceneObject& copy, const char* graphPath, const char* nodePath);
    };
    struct Brush : Entry {
        engine::Color color;
        bool Create(PaintBrushController& owner, engine::SceneObject& copy, engine::Color c,
                    engine::RectTransform& listReference, std::int32_t i);
        void SetColor();
    };
    struct Stamp : Entry {
        engine::SpritePtr sprite;
        bool Create(PaintBrushController& owner, engine::SceneObject& copy, engine::SpritePtr s,
                    engine::RectTransform& listReference, std::int32_t i);
        void SetStamp();
    };

    // A colour or a stamp was chosen (also the one chosen again when a list is made anew).
    engine::Event<engine::Color> onColorChosen;
    engine::Event<const engine::SpritePtr&> onStampChosen;
    engine::Handle<engine::RectTransform> listRoot;
    // The chosen colour (or stamp) shown large beside the tools.
    engine::Handle<engine::UIImage> current;
    engine::TemplateRef brushTemplate;
    engine::TemplateRef stampTemplate;
    bool operatingWithBrushes = false;
    std::vector<engine::SpritePtr> stampList;
    // Buttons are held by pointer so the click listeners keep their target when the list grows.
    std::vector<std::unique_ptr<Stamp>> stamps;
    Stamp* selectedStamp = nullptr;
    std::int32_t lastSelectedStamp = 0;
    std::vector<engine::Color> colorList;
    std::vector<std::unique_ptr<Brush>> brushes;
    Brush* selectedBrush = nullptr;
    std::int32_t lastSelectedColor = 0;

    void Init(std::vector<engine::Color> colorChoices, std::vector<engine::SpritePtr> stampChoices);
    void CreateBrushes();
    void CreateStamps();
    void DestroyBrushes();
    void DestroyStamps();
    void SetCurrentColor(Brush& brush);
    void SetCurrentStamp(Stamp& stamp);

  private:
    // Selected buttons of a destroyed list stay remembered (as the design keeps them) but are
    // never touched again; these hold them alive until the next choice replaces them.
    std::vector<std::unique_ptr<Brush>> retiredBrushes_;
    std::vector<std::unique_ptr<Stamp>> retiredStamps_;
};
