/*
 * Runs the painting screen: loads the saved painting, turns canvas events into undo steps, and
 * writes the result to the store. Init wires the parts and locks input; when the opening animation
 * ends, LoadInitialImage fills the surface, sets loaded_ and has the lock released a frame later.
 * From then on autosave_ compares the history's edit count to tell when KeepChanges has something
 * to write, while the tick goes through Save and the Saving routine. Both end in WriteSave, and
 * pictureBroken_ blocks them all.
 */
#include "games/paint/game_paint.h"

#include <algorithm>
#include <memory>

#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/core/lasting_storage.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "games/paint/clear_popup.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/keep_paintings.h"
#include "games/paint/paint_brush_controller.h"
#include "games/paint/painting_store.h"
#include "games/paint/stamp_sounds.h"
#include "games/paint/texture_painter.h"
#include "localization/language_manager.h"
#include "packs/pack_asset_manager.h"
#include "prefs/app_prefs.h"
#include "shell/analytics_controller.h"
#include "shell/button_feedbacks.h"
#include "shell/ui_build.h"

namespace {

constexpr float kMinSaveSeconds = 1;
constexpr const char* kSaveFailedSound = "game_paint_save_failed";
constexpr const char* kBrokenPicture = "ui/paint/picture_broken";

// Finishes the log line of KeepChanges that begins "the painting is kept".
const char* Why(GamePaint::KeepReason why) {
    switch (why) {
        case GamePaint::KeepReason::Leaving:
            return "as the child leaves it";
        case GamePaint::KeepReason::Suspending:
            return "before the app may be stopped";
        case GamePaint::KeepReason::Pause:
            return "after a pause in painting";
    }
    return "";
}
constexpr float kChosenToolScale = 1.12f;

const char* Flag(bool b) {
    return b ? "true" : "false";
}

}  // namespace

std::vector<engine::Color> GamePaint::DefaultColors() {
    return {{0.94f, 0.20f, 0.22f, 1}, {1.00f, 0.56f, 0.10f, 1}, {1.00f, 0.86f, 0.12f, 1},
            {0.36f, 0.78f, 0.24f, 1}, {0.16f, 0.70f, 0.96f, 1}, {0.22f, 0.32f, 0.86f, 1},
            {0.62f, 0.32f, 0.84f, 1}, {1.00f, 0.47f, 0.72f, 1}, {0.56f, 0.36f, 0.20f, 1}};
}

void GamePaint::OnCreate() {
    BasicScreen::OnCreate();
    for (const engine::SpritePtr& s : stamps) {
        if (!s) continue;
        // The first stamp of a name wins: emplace leaves it in place, so GrabStampSprite never
        // finds the second one.
        if (!stampsByName.emplace(s->name(), s).second)
            engine::LogError("GamePaint: two stamps are named \"" + s->name() + "\".");
    }
}

void GamePaint::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    selectedImage = args.picture.number();
    packName = args.pack.id();
    // LoadInitialImage asks the pack for this name; picture 7 gives "game_paint_7".
    assetName = "game_paint_" + std::to_string(selectedImage);

    drawingCanvas = drawingArea ? drawingArea->object().GetBehaviour<GamePaintCanvas>() : nullptr;
    if (drawingCanvas) {
        ListenToCanvas(*drawingCanvas);
        drawingCanvas->paintComponent = paintComponent;
        drawingCanvas->paperLimits = paperLimits;
    } else {
        engine::LogError("GamePaint: the drawing area has no canvas.");
    }
    palette = object().GetBehaviourInChildren<PaintBrushController>();
    if (palette) {
        // The listeners go on before the palette's Init, so a choice announced while it sets
        // itself up is not missed. The first stamp is taken only if none has been chosen by then.
        ListenToPalette(*palette);
        palette->Init(colorList, stamps);
        if (!selectedStamp && !stamps.empty()) selectedStamp = stamps.front();
    }
    ShowMode();

    if (loadingIndicator) loadingIndicator->SetActive(true);
    // Held until the RemoveInputLock routine runs after loading, so that no touch paints before
    // the saved painting is in place.
    ScreenController::AddInputLock(runtime(), engine::Handle<engine::Tracked>(this));
    engine::Handle<GamePaint> self(this);
    finishedAnimationIn.Add([self] {
        if (self) self->LoadInitialImage();
    });
    // Back, the back key or gesture and every other way out keep what the child did.
    startingAnimationOut.Add([self] {
        if (self) self->KeepChanges(KeepReason::Leaving);
    });
    // The runtime goes on after this screen, so the hook is remembered for OnDestroyed to take off
    // again.
    suspendHook_ = runtime().onSuspend.Add([self] {
        if (self) self->KeepChanges(KeepReason::Suspending);
    });
    // Read once as the screen opens; KeepChanges and Saving go by this value from then on.
    keepsPaintings_ = KeepsPaintings(runtime());
    AnalyticsController::Of(runtime()).LogEvent("game_paint", {});
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Pack);
}

void GamePaint::LoadInitialImage() {
    if (loadingIndicator) loadingIndicator->SetActive(false);
    const paint::SavedPainting painting = Painting();
    paint::PaintingLoad saved = Store().Load(painting);
    // Stamps and pixels are separate results of the load, so the stamps come back even where the
    // pixels do not.
    if (drawingCanvas && saved.stamps) drawingCanvas->LoadStamps(*saved.stamps);

    if (paintComponent) {
        PackAssetManager* packs = PackAssetManager::Of(runtime());
        engine::SpritePtr sprite = packs ? packs->GetSprite(assetName, args.pack) : nullptr;
        engine::TexturePtr picture = sprite ? sprite->texture() : nullptr;
        paintComponent->SetPicture(picture, picture);
        // GetSprite can answer with the pack manager's missingSprite, so having a texture does not
        // prove that the picture is there.
        if (!picture || (packs && sprite == packs->missingSprite)) ShowPictureBroken();

        // From now on the surface outlives the screen's tree; the destruction hook removes it.
        engine::SceneObject& surface = paintComponent->object();
        surface.SetParent(nullptr, true);
        // Whatever scale the move out of the tree has left is set back to 1.
        surface.SetLocalScale({1, 1, 1});

        if (!saved.problem.empty())
            engine::LogWarning("GamePaint: the saved painting " +
                               paint::SaveKeysFor(painting).painting + " is " + saved.problem +
                               "; the picture starts unpainted and the save is kept.");
        resumed = saved.pixels.has_value();
        // A null pointer starts the picture unpainted. OnDestroyed reports resumed as
        // "starting_with_save".
        paintComponent->StartPainting(resumed ? &saved.pixels->rgba : nullptr);
    }
    if (drawingCanvas) {
        // Set only after StartPainting, so the canvas does not count as set up before its surface
        // holds the painting.
        drawingCanvas->setup = true;
        drawingCanvas->CheckBounds();
    }
    if (paintComponent) paintComponent->FollowReferenceArea();
    // The edit count as it stands becomes the starting point, so restoring a painting does not
    // count as a change to save.
    autosave_.Start(history.edits(), clock().time());
    // Until this is set KeepChanges returns at once: leaving or suspending during loading must not
    // write an unfinished surface over the stored painting.
    loaded_ = true;
    StartRoutine(RemoveInputLock(clock().frameCount()));
}

void GamePaint::ShowPictureBroken() {
    // From here on Save, KeepChanges and WriteSave all refuse to write.
    pictureBroken_ = true;
    const std::string resource = PackAssetPath(packName, assetName);
    const auto* content = runtime().app().Find<engine::Resources>();
    // The path is looked up only for the log; when it cannot be resolved, the resource name is
    // logged as not there.
    const auto file = content ? content->Resolve(resource, ".png") : std::nullopt;
    engine::LogError(
        "GamePaint: the picture " + (file ? file->string() : resource + ".png (not there)") +
        " cannot be painted; the screen shows it torn, and the saved painting " +
        paint::SaveKeysFor(Painting()).painting + " is kept as it is: nothing is saved over it.");
    // Nothing to paint on and nothing to save: only the torn page and the way back show.
    if (drawingArea) drawingArea->object().SetActive(false);
    if (engine::SceneObject* tools = object().Find("Tools")) tools->SetActive(false);
    if (paperLimits) {
        engine::UIImage& notice = ui::Image(paperLimits->object(), "PictureBroken",
                                            ui::Place::Fill(90, 90, 90, 90), kBrokenPicture);
        notice.SetPreserveAspect(true);
    }
}

// Reports new edits to autosave_ and stops there unless a change is pending. A pending change is
// written once it is due; until then a frame is requested within the time left to wait. Nothing is
// done while Saving is under way, since it writes the same painting itself.
void GamePaint::OnFrame() {
    if (!loaded_ || saving_) return;
    const double now = clock().time();
    autosave_.Watch(history.edits(), now);
    if (!autosave_.pending()) return;
    const bool drawing = drawingCanvas && drawingCanvas->stroking();
    if (autosave_.Due(now, drawing))
        KeepChanges(KeepReason::Pause);
    else if (!drawing)  // the finger's lift wakes a frame of its own
        runtime().RequestFrameWithin(autosave_.Wait(now));  // an idle app still wakes for it
}

// Writes the painting without leaving the screen or showing the saving indicator, and only if
// something has changed since the last save.
void GamePaint::KeepChanges(KeepReason why) {
    if (!loaded_ || pictureBroken_ || !keepsPaintings_) return;
    // Ending the stroke lets the canvas hand it over through onStroked, so the edit count read
    // below includes it.
    if (drawingCanvas) drawingCanvas->EndStroke();
    autosave_.Watch(history.edits(), clock().time());
    if (!autosave_.changed()) return;
    // Taken before the write and passed to Saved or Failed, so autosave_ knows which state of the
    // painting was tried.
    const std::uint64_t edits = history.edits();
    const bool stored = WriteSave();
    if (stored) engine::LogInfo(std::string("GamePaint: the painting is kept ") + Why(why) + ".");
    // A failure is tried again after the next change, or on the way out.
    stored ? autosave_.Saved(edits) : autosave_.Failed(edits);
    if (stored && saveFailed) ShowSaveFailed(false);
    if (!stored && !saveFailed) ShowSaveFailed(true);  // heard once, not at every attempt
}

// Holds the lock until the loading frame is over: loading in frame 120 releases it in frame 121 at
// the earliest. A single wait could resume at the end of that same frame, hence the loop.
engine::Routine GamePaint::RemoveInputLock(std::int64_t startingFrame) {
    while (clock().frameCount() == startingFrame) co_await engine::WaitForEndOfFrame{};
    ScreenController::RemoveInputLock(runtime(), engine::Handle<engine::Tracked>(this));
}

// Starts the tick's save and returns at once; the Saving routine writes and then leaves the
// screen. The flag and the input lock are set before it starts, so neither OnFrame nor a second
// tap begins another save meanwhile.
void GamePaint::Save() {
    if (pictureBroken_) return;  // its button is hidden; the stored painting stays whole
    if (drawingCanvas) drawingCanvas->EndStroke();
    saving_ = true;
    ShowSaveFailed(false);
    ScreenController::AddInputLock(runtime(), engine::Handle<engine::Tracked>(this));
    StartRoutine(Saving());
}

paint::PaintingStore GamePaint::Store() {
    return paint::PaintingStore(AppPrefs::Of(runtime()).Store());
}

// Returns true only when the store reports Saved. Pixels, stamps and thumbnail go to the store in
// one call; a missing surface, texture or canvas is logged and counts as a failure.
bool GamePaint::WriteSave() {
    if (pictureBroken_) return false;
    if (!paintComponent || !paintComponent->drawingTexture() || !drawingCanvas) {
        engine::LogError("GamePaint: nothing to save.");
        return false;
    }
    const engine::Image thumbnail = paintComponent->RenderSnapshot(
        paint::PaintingStore::kThumbnailSide, paint::PaintingStore::kThumbnailSide);
    switch (Store().Save(Painting(), paintComponent->drawingTexture()->ToImage(),
                         drawingCanvas->SaveStamps(), thumbnail)) {
        case paint::SaveOutcome::Saved:
            // A browser may clear what it was not asked to keep; the first save asks.
            if (auto* lasting = runtime().app().Find<engine::LastingStorage>()) lasting->Ask();
            return true;
        case paint::SaveOutcome::NotEncoded:
            engine::LogError(
                "GamePaint: the painting could not be encoded; the last save is kept.");
            return false;
        case paint::SaveOutcome::NotWritten:
            // The store has logged why.
            engine::LogError(
                "GamePaint: the painting could not be written to storage; the screen "
                "stays open with the painting as it is.");
            return false;
    }
    return false;
}

engine::Routine GamePaint::Saving() {
    if (savingIndicator) savingIndicator->SetActive(true);
    const float t0 = clock().time();
    // WriteSave runs in one go without giving up the frame, so these waits let the indicator be
    // drawn first.
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    const std::uint64_t edits = history.edits();
    // Where the grown-ups switched saving off, the tick only leaves.
    const bool stored = !keepsPaintings_ || WriteSave();
    // ChangeScreen below sets off startingAnimationOut and with it KeepChanges; marking the edits
    // as saved keeps that from writing the same painting again.
    if (stored) autosave_.Saved(edits);
    const float elapsed = clock().time() - t0;
    // A save that took 0.3 seconds waits 0.7 more, so the indicator does not just flash by.
    if (elapsed < kMinSaveSeconds) co_await engine::WaitForSeconds{kMinSaveSeconds - elapsed};
    if (savingIndicator) savingIndicator->SetActive(false);
    // Released after success and failure alike: when the save fails the screen stays open, and the
    // child must be able to paint on or try again.
    ScreenController::RemoveInputLock(runtime(), engine::Handle<engine::Tracked>(this));
    saving_ = false;
    if (stored) {
        savedAtLeastOnce = true;
        ChangeScreen(ScreenExit::Back);
    } else {
        ShowSaveFailed(true);
    }
}

// Switches the save button's sprite and the note with the reason, and plays the sound on every
// call with true. KeepChanges therefore calls it only when the outcome turns, while Saving calls
// it after each failed tick.
void GamePaint::ShowSaveFailed(bool failed) {
    saveFailed = failed;
    if (saveButtonImage) saveButtonImage->SetSprite(failed ? saveFailedSprite : saveSprite);
    if (engine::UIText* why = saveProblem.get()) {
        // A store that refuses every write is read-only (a full or locked disk, a read-only
        // folder); anything else failed in the encoding.
        auto* store = runtime().app().Find<engine::PreferencesStore>();
        const bool readOnly =
            store && (store->backing() == engine::PreferencesStore::Backing::ReadOnlyFile ||
                      store->backing() == engine::PreferencesStore::Backing::Unavailable);
        why->SetText(LanguageManager::Of(runtime()).GetWord(readOnly ? "save_failed_read_only"
                                                                     : "save_failed"));
        // The text's parent is switched rather than the text, so whatever surrounds the words
        // hides with them.
        if (engine::SceneObject* note = why->object().parent()) note->SetActive(failed);
    }
    if (failed) SoundManager::Of(runtime()).PlaySound(kSaveFailedSound);
}

void GamePaint::Clear() {
    if (drawingCanvas) drawingCanvas->EndStroke();
    clearedAtLeastOnce = true;
    paint::PixelPatch wiped;
    if (paintComponent) paintComponent->ClearToPicture(&wiped);
    std::string stamps;
    if (drawingCanvas) {
        // Written out before the stamps are removed, because the undo step needs them. Without
        // stamps the string stays empty, which the test below relies on to recognise a blank page.
        if (!drawingCanvas->stamps.empty()) stamps = drawingCanvas->SaveStamps();
        drawingCanvas->RemoveAllStamps();
    }
    // A clear of a blank page changes nothing, so there is nothing to take back.
    if (!wiped.empty() || !stamps.empty())
        history.Push(std::make_unique<paint::ClearStep>(std::move(wiped), std::move(stamps)));
}

void GamePaint::Undo() {
    // A stroke under way becomes a step of its own first, so Undo takes back that stroke and not
    // the one before it.
    if (drawingCanvas) drawingCanvas->EndStroke();
    paint::UndoTarget target{paintComponent.get(), drawingCanvas.get()};
    history.Undo(target);
}

// The canvas asks for its settings through a callback, so a new mode, size or stamp needs no
// message to it. Its three events each push one step to the history, which makes them undoable and
// brings them to autosave_.
void GamePaint::ListenToCanvas(GamePaintCanvas& canvas) {
    canvas.settings = [this] { return canvasSettings(); };
    canvas.stampSprite = [this](const std::string& name) { return GrabStampSprite(name); };
    canvas.onFilled.Add([this](paint::PixelPatch& undo) {
        history.Push(std::make_unique<paint::FillStep>(std::move(undo)));
        SoundManager::Of(runtime()).PlaySound("ui_fill");
    });
    canvas.onStroked.Add([this](paint::PixelPatch& undo) {
        history.Push(std::make_unique<paint::StrokeStep>(std::move(undo)));
    });
    canvas.onStamped.Add([this](const std::string& stamp) {
        // Stamps are kept apart from the pixels, so this step carries no patch.
        history.Push(std::make_unique<paint::StampStep>());
        if (auto* sounds = object().GetBehaviour<StampSounds>())
            sounds->Play(stamp);
        else
            SoundManager::Of(runtime()).PlaySound(StampSoundName(stamp));
    });
}

// A colour goes straight to the surface; a stamp is only remembered here until the canvas asks for
// it through canvasSettings.
void GamePaint::ListenToPalette(PaintBrushController& choices) {
    choices.onColorChosen.Add([this](engine::Color color) {
        if (paintComponent) paintComponent->SetFillColor(engine::ToColor32(color));
    });
    choices.onStampChosen.Add([this](const engine::SpritePtr& stamp) { selectedStamp = stamp; });
}

// The stamp travels as a name, empty when none is chosen; the canvas gets the sprite for a name
// from GrabStampSprite, which answers null for an unknown one.
CanvasSettings GamePaint::canvasSettings() const {
    return {mode, brushSize, selectedStamp ? selectedStamp->name() : "", minZoom, maxZoom};
}

engine::SpritePtr GamePaint::GrabStampSprite(const std::string& spriteName) const {
    auto it = stampsByName.find(spriteName);
    if (it != stampsByName.end()) return it->second;
    engine::LogError("GamePaint: there is no stamp named \"" + spriteName + "\".");
    return nullptr;
}

void GamePaint::ChangeMode(PaintMode next) {
    // Must come before the mode changes, so that a stroke under way ends with the tool that began
    // it.
    if (drawingCanvas) drawingCanvas->EndStroke();
    ++changeModeCount;
    mode = next;
    ShowMode();
    if (palette) mode == PaintMode::Stamp ? palette->CreateStamps() : palette->CreateBrushes();
    if (rightScrollView) {
        // The speed is cleared first, or what is left of it would carry the new list away from its
        // starting position.
        rightScrollView->SetVelocity({0, 0});
        rightScrollView->SetNormalizedPosition(1);
    }
}

// A size serves both the brush and the eraser: choosing one while erasing keeps the eraser, while
// from Fill or Stamp it switches to the brush.
void GamePaint::ChooseBrushSize(paint::BrushSize size) {
    brushSize = size;
    if (mode != PaintMode::Brush && mode != PaintMode::Erase)
        ChangeMode(PaintMode::Brush);
    else
        ShowMode();
}

// Clears nothing itself: Clear runs only when the popup is confirmed, and without a controller or
// a ClearPopup the request is dropped. The handle makes a confirmation that outlasts the screen do
// nothing.
void GamePaint::AskToClear() {
    ScreenController* controller = ScreenController::Of(runtime());
    auto* ask =
        controller ? dynamic_cast<ClearPopup*>(controller->CreatePopup("ClearPopup")) : nullptr;
    if (!ask) return;
    engine::Handle<GamePaint> self(this);
    ask->confirmed = [self] {
        if (self) self->Clear();
    };
}

void GamePaint::ShowMode() {
    // Grey would read as "can't": every tool keeps its colour, and the one in use stands
    // raised in its ring.
    const auto show = [](const engine::Handle<engine::UIImage>& image, bool lit) {
        engine::UIImage* i = image.get();
        if (!i) return;
        i->SetColor(engine::Color::White());
        const float scale = lit ? kChosenToolScale : 1.0f;
        i->object().SetLocalScale({scale, scale, 1});
        // The button's feedback gets the same scale as its resting size, so that a press does not
        // bring the chosen tool back to the wrong one.
        if (auto* feel = i->object().GetBehaviour<ButtonFeedbacks>()) feel->rest = scale;
        if (engine::SceneObject* ring = i->object().Find("Ring")) ring->SetActive(lit);
    };
    show(fillModeImage, mode == PaintMode::Fill);
    show(brushModeImage, mode == PaintMode::Brush);
    show(stampModeImage, mode == PaintMode::Stamp);
    show(eraserModeImage, mode == PaintMode::Erase);
    const bool drawing = mode == PaintMode::Brush || mode == PaintMode::Erase;
    // Stops at the shorter of the two lists, and no size is lit while filling or stamping.
    for (std::size_t i = 0; i < brushSizeImages.size() && i < paint::kBrushSizes.size(); ++i)
        show(brushSizeImages[i], drawing && paint::kBrushSizes[i] == brushSize);
}

void GamePaint::MoveRightScrollView(float amount) {
    if (!rightScrollView) return;
    float p = rightScrollView->normalizedPosition();
    // At the very end of the list the position is moved a hair inward before the speed is set: a
    // negative amount turns 0 into 0.0001, any other turns 1 into 0.9999, and 0.5 stays as it is.
    p = amount < 0 ? std::max(p, 0.0001f) : std::min(p, 0.9999f);
    rightScrollView->SetNormalizedPosition(p);
    rightScrollView->SetVelocity({0, amount});
}

void GamePaint::OnDestroyed() {
    // A screen destroyed before Init has no visit to report. The event sent in Init carries no
    // values; this one of the same name sums up what was done.
    if (init()) {
        AnalyticsController::Of(runtime()).LogEvent(
            "game_paint", {{"current_pack", packName},
                           {"current_asset", packName + " " + std::to_string(selectedImage)},
                           {"starting_with_save", Flag(resumed)},
                           {"saved_at_least_once", Flag(savedAtLeastOnce)},
                           {"cleared_at_least_once", Flag(clearedAtLeastOnce)},
                           {"change_mode_count", std::to_string(changeModeCount)}});
    }
    runtime().onSuspend.Remove(suspendHook_);
    BasicScreen::OnDestroyed();
    if (paintComponent) engine::Destroy(paintComponent->object());
}
