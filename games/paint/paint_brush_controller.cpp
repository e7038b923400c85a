/*
 * Keeps the palette in one of two modes, colours or stamps, and takes down one list of buttons to
 * build the other. A click goes from the button to its entry and on to SetCurrentColor or
 * SetCurrentStamp, which plays a sound, fires the event, animates the old and new buttons and
 * updates the large picture. The last chosen index of each mode outlives its buttons, so a rebuilt
 * list chooses the same place again. Init comes first, since it supplies both lists of choices.
 */
#include "games/paint/paint_brush_controller.h"

#include "audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace {

constexpr float kSelectSeconds = 0.5f;
const char* const kSelectSound = "game_paint_right_list";

}  // namespace

// --- Buttons --------------------------------------------------------------------------------

bool PaintBrushController::Entry::Place(PaintBrushController& owner, engine::SceneObject& copy,
                                        engine::RectTransform& listReference, std::int32_t i) {
    index = i;
    palette = &owner;
    root = &copy;
    element = copy.GetBehaviour<engine::RectTransform>();
    copy.SetParent(&listReference.object(), false);
    copy.SetLocalScale({1, 1, 1});
    const engine::Vec3 p = copy.localPosition();
    copy.SetLocalPosition({p.x, p.y, 0});
    button = copy.GetBehaviour<engine::Button>();
    if (!button) engine::LogError("PaintBrushController: a palette button has no button.");
    return bool(button);
}

bool PaintBrushController::Entry::TakeParts(engine::SceneObject& copy, const char* graphPath,
                                            const char* nodePath) {
    // The image and the moving node are required. Without the marker the entry still works, but
    // choosing it shows only the ring.
    engine::SceneObject* g = copy.Find(graphPath);
    engine::SceneObject* node = copy.Find(nodePath);
    engine::SceneObject* marker = copy.Find("selected");
    graph = g ? g->GetBehaviour<engine::UIImage>() : nullptr;
    graphNode = node ? node->GetBehaviour<engine::RectTransform>() : nullptr;
    selectedMarker = marker ? marker->GetBehaviour<engine::RectTransform>() : nullptr;
    if (!graph || !graphNode) {
        engine::LogError(std::string("PaintBrushController: the button template has no \"") +
                         graphPath + "\" image.");
        return false;
    }
    if (!selectedMarker)
        engine::LogError("PaintBrushController: the button template has no \"selected\" marker.");
    startingPos = graphNode->anchoredPosition();
    return true;
}

void PaintBrushController::Entry::AnimateSelected(bool state) {
    // The running tween is ended first, so that a quick change of choice does not leave two tweens
    // driving one node.
    if (animationinstance) animationinstance->End(false, false);
    animationinstance = {};
    // A former choice whose button was destroyed can still arrive here, so the handles are checked
    // before use.
    if (!root || !graphNode) return;
    if (engine::SceneObject* ring = root->Find("Ring")) ring->SetActive(state);
    const engine::Vec2 to =
        state && selectedMarker ? selectedMarker->anchoredPosition() : startingPos;
    // The marker is a pattern and does not move itself: with a marker scale of 1.15, choosing
    // takes the node from 1 to 1.15 and leaving takes it back to 1.
    const engine::Vec3 scale =
        state && selectedMarker ? selectedMarker->object().localScale() : engine::Vec3{1, 1, 1};
    tween::Config config = tween::NewConfig();
    config.Property(tween::Property::anchoredPosition, to)
        .Property(tween::Property::localScale, scale)
        .Ease(tween::EaseType::CircEaseOut);
    animationinstance = tween::Start(&graphNode->object(), kSelectSeconds, config);
}

bool PaintBrushController::Brush::Create(PaintBrushController& owner, engine::SceneObject& copy,
                                         engine::Color c, engine::RectTransform& listReference,
                                         std::int32_t i) {
    color = c;
    if (!Place(owner, copy, listReference, i)) return false;
    // Added before TakeParts, so a button lacking its image can still be clicked; the code that
    // follows a choice therefore checks graph and graphNode.
    button->onClick.Add([this] { SetColor(); });
    if (!TakeParts(copy, "graph", "graph")) return false;
    graph->SetColor(color);
    return true;
}

void PaintBrushController::Brush::SetColor() {
    if (palette) palette->SetCurrentColor(*this);
}

bool PaintBrushController::Stamp::Create(PaintBrushController& owner, engine::SceneObject& copy,
                                         engine::SpritePtr s, engine::RectTransform& listReference,
                                         std::int32_t i) {
    sprite = std::move(s);
    if (!Place(owner, copy, listReference, i)) return false;
    button->onClick.Add([this] { SetStamp(); });
    // The sprite goes into the inner image while the card around it is the node that moves, so the
    // two grow together.
    if (!TakeParts(copy, "bg/graph", "bg")) return false;
    graph->SetSprite(sprite);
    return true;
}

void PaintBrushController::Stamp::SetStamp() {
    if (palette) palette->SetCurrentStamp(*this);
}

// --- Lists ----------------------------------------------------------------------------------

void PaintBrushController::Init(std::vector<engine::Color> colorChoices,
                                std::vector<engine::SpritePtr> stampChoices) {
    colorList = std::move(colorChoices);
    stampList = std::move(stampChoices);
    CreateBrushes();
    if (stampList.empty())
        engine::LogError("PaintBrushController: there are no stamps to choose from.");
}

void PaintBrushController::CreateBrushes() {
    // The initial false lets the first call through; later calls do nothing until CreateStamps has
    // switched modes.
    if (operatingWithBrushes) return;
    DestroyStamps();
    if (brushTemplate && listRoot) {
        for (std::size_t i = 0; i < colorList.size(); ++i) {
            engine::SceneObject& copy = brushTemplate->Instantiate(&listRoot->object());
            auto brush = std::make_unique<Brush>();
            brush->Create(*this, copy, colorList[i], *listRoot, std::int32_t(i));
            // Kept even when Create fails, so that positions in brushes match those in colorList
            // and lastSelectedColor fits both.
            brushes.push_back(std::move(brush));
        }
    }
    // With colour 4 chosen before stamp mode, the new brushes[4] is chosen here and onColorChosen
    // fires again.
    if (lastSelectedColor >= 0 && std::size_t(lastSelectedColor) < brushes.size())
        SetCurrentColor(*brushes[std::size_t(lastSelectedColor)]);
    else
        engine::LogError("PaintBrushController: no colour button to choose.");
    operatingWithBrushes = true;
}

void PaintBrushController::CreateStamps() {
    if (!operatingWithBrushes) return;
    DestroyBrushes();
    if (stampTemplate && listRoot) {
        for (std::size_t i = 0; i < stampList.size(); ++i) {
            engine::SceneObject& copy = stampTemplate->Instantiate(&listRoot->object());
            auto stamp = std::make_unique<Stamp>();
            stamp->Create(*this, copy, stampList[i], *listRoot, std::int32_t(i));
            stamps.push_back(std::move(stamp));
        }
    }
    // The index starts at 0, so the first visit to stamp mode chooses the first stamp.
    if (lastSelectedStamp >= 0 && std::size_t(lastSelectedStamp) < stamps.size())
        SetCurrentStamp(*stamps[std::size_t(lastSelectedStamp)]);
    else
        engine::LogError("PaintBrushController: no stamp button to choose.");
    operatingWithBrushes = false;
}

void PaintBrushController::DestroyBrushes() {
    for (auto& b : brushes)
        if (b->root) engine::Destroy(*b->root);
    for (auto& r : retiredBrushes_)
        if (r.get() == selectedBrush) selectedBrush = nullptr;  // about to go
    retiredBrushes_.clear();
    // The outgoing list is kept for one more round: selectedBrush may point into it, and while it
    // lives no new Brush can have the same address and be mistaken for it in SetCurrentColor.
    for (auto& b : brushes) retiredBrushes_.push_back(std::move(b));
    brushes.clear();
}

void PaintBrushController::DestroyStamps() {
    for (auto& s : stamps)
        if (s->root) engine::Destroy(*s->root);
    for (auto& r : retiredStamps_)
        if (r.get() == selectedStamp) selectedStamp = nullptr;  // about to go
    retiredStamps_.clear();
    for (auto& s : stamps) retiredStamps_.push_back(std::move(s));
    stamps.clear();
}

void PaintBrushController::SetCurrentColor(Brush& brush) {
    // Compared by address: pressing the chosen button again is silent, while a rebuilt button at
    // the same index counts as a new choice.
    if (&brush == selectedBrush) return;
    SoundManager::Of(runtime()).PlaySound(kSelectSound);
    onColorChosen.Invoke(brush.color);
    if (selectedBrush) selectedBrush->AnimateSelected(false);
    brush.AnimateSelected(true);
    if (engine::UIImage* big = current.get()) {
        if (brush.graph) big->SetSprite(brush.graph->sprite());
        big->SetColor(brush.color);
    }
    selectedBrush = &brush;
    lastSelectedColor = brush.index;
}

void PaintBrushController::SetCurrentStamp(Stamp& stamp) {
    if (&stamp == selectedStamp) return;
    SoundManager::Of(runtime()).PlaySound(kSelectSound);
    onStampChosen.Invoke(stamp.sprite);
    if (selectedStamp) selectedStamp->AnimateSelected(false);
    stamp.AnimateSelected(true);
    if (engine::UIImage* big = current.get()) {
        big->SetSprite(stamp.sprite);
        // Brush mode leaves its tint on this shared image, and the stamp has to show in its own
        // colours.
        big->SetColor(engine::Color::White());
    }
    selectedStamp = &stamp;
    lastSelectedStamp = stamp.index;
}
