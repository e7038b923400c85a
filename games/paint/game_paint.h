#pragma once
// The paint screen: loads the chosen coloring picture and its saved painting, saves it through
// the painting store, clears, switches between the fill, brush and stamp modes and reports its
// analytics event.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/paint_autosave.h"
#include "games/paint/paint_history.h"
#include "games/paint/paint_mode.h"
#include "games/paint/paint_stroke.h"
#include "games/paint/painting_store.h"
#include "shell/basic_screen.h"

namespace engine {
class RectTransform;
class SceneObject;
class ScrollView;
class UIImage;
class UIText;
}  // namespace engine

class PaintBrushController;
class TexturePainter;

class GamePaint : public BasicScreen {
  public:
    engine::Handle<TexturePainter> paintComponent;
    std::int32_t selectedImage = 0;
    std::string packName;
    std::string assetName;
    engine::Handle<engine::RectTransform> paperLimits;
    engine::Handle<engine::RectTransform> drawingArea;
    engine::Handle<GamePaintCanvas> drawingCanvas;
    float minZoom = 1;
    float maxZoom = 5;
    std::vector<engine::Color> colorList = DefaultColors();
    engine::Handle<PaintBrushController> palette;
    PaintMode mode = PaintMode::Fill;
    paint::BrushSize brushSize = paint::BrushSize::Medium;
    engine::SpritePtr selectedStamp;
    std::vector<engine::SpritePtr> stamps;
    std::map<std::string, engine::SpritePtr> stampsByName;
    engine::Handle<engine::SceneObject> loadingIndicator;
    engine::Handle<engine::SceneObject> savingIndicator;
    engine::Handle<engine::ScrollView> rightScrollView;
    // A save that did not reach the disk turns the save button to saveFailedSprite, with a sound.
    engine::Handle<engine::UIImage> saveButtonImage;
    engine::SpritePtr saveSprite;
    engine::SpritePtr saveFailedSprite;
    // Under the tick, while a save has failed: why, in words for the grown-up.
    engine::Handle<engine::UIText> saveProblem;
    bool saveFailed = false;
    bool resumed = false;
    bool savedAtLeastOnce = false;
    bool clearedAtLeastOnce = false;
    std::int32_t changeModeCount = 0;
    // The last fills, strokes, stamps and clears, for Undo.
    paint::PaintHistory history;
    // The mode buttons' images: every one in full colour, the one whose mode is on raised and
    // ringed (its "Ring" child), as is the width chosen while the brush or the eraser is on.
    engine::Handle<engine::UIImage> fillModeImage;
    engine::Handle<engine::UIImage> brushModeImage;
    engine::Handle<engine::UIImage> stampModeImage;
    engine::Handle<engine::UIImage> eraserModeImage;
    std::vector<engine::Handle<engine::UIImage>> brushSizeImages;  // thin to thick

    // Nine bright colors a child tells apart at a glance.
    static std::vector<engine::Color> DefaultColors();

    // Why a painting is saved without the save button.
    enum class KeepReason { Leaving, Suspending, Pause };

    void Init(ScreenController* owner) override;
    void Save();
    // Asks first, with a picture of the bin and a big yes and no: a tap on the bin alone
    // changes nothing.
    void AskToClear();
    void Clear();
    // Takes back the last fill, stroke, stamp or clear; nothing when there is none.
    void Undo();
    engine::SpritePtr GrabStampSprite(const std::string& spriteName) const;
    // What the drawing area's touches do now.
    CanvasSettings canvasSettings() const;
    void ChangeMode(PaintMode next);
    // Chooses the width of the brush (or of the eraser, while it is on) and turns the brush on
    // otherwise.
    void ChooseBrushSize(paint::BrushSize size);
    void SetStamp(engine::SpritePtr stampSprite) { selectedStamp = std::move(stampSprite); }
    void MoveRightScrollView(float amount);

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    void LoadInitialImage();
    void ShowMode();
    void ListenToCanvas(GamePaintCanvas& canvas);
    void ListenToPalette(PaintBrushController& choices);
    engine::Routine RemoveInputLock(std::int64_t startingFrame);
    engine::Routine Saving();
    paint::PaintingStore Store();
    paint::SavedPainting Painting() const { return {packName, selectedImage}; }
    // Saves the painting, its stamps and its thumbnail now; false (logged) when the save did
    // not reach the disk, which still holds the last one.
    bool WriteSave();
    void ShowSaveFailed(bool failed);
    // Saves quietly when the painting changed since its last save: the screen is being left,
    // the app may be stopped, or the child has stopped painting for a while.
    void KeepChanges(KeepReason why);
    // The colouring page could not be read: the child sees it torn, and the stored painting
    // is never saved over (the stand-in is not the child's painting).
    void ShowPictureBroken();

    paint::AutosaveClock autosave_;
    bool loaded_ = false;
    bool pictureBroken_ = false;
    bool saving_ = false;         // the save button's save is under way
    bool keepsPaintings_ = true;  // the grown-ups may switch saving off
    engine::CallbackId suspendHook_ = 0;
};
