#include "autoplay/layout_tour.h"

#include <string>
#include <utility>

#include "autoplay/demo_player.h"
#include "autoplay/demo_steps.h"
#include "autoplay/differences_demo.h"
#include "autoplay/grownups_demo.h"
#include "autoplay/layout_watch.h"
#include "autoplay/memory_demo.h"
#include "autoplay/paint_demo.h"
#include "autoplay/puzzle_demo.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "shell/basic_screen.h"
#include "shell/screen_controller.h"

namespace {

// Back (the phone's back key) until home shows.
void GoHome(DemoPlayer& d, int triesLeft) {
    d.WaitForInput().Then("back to home", [triesLeft](DemoPlayer& p) {
        if (OnScreen("Home")) return;
        if (triesLeft == 0) {
            p.Fail("the back key does not lead home from " + DemoPlayer::CurrentScreenName());
            return;
        }
        p.Press(engine::Key::Escape).WaitSeconds(1);
        GoHome(p, triesLeft - 1);
    });
}

// Opens a popup from home with its button and closes it with the back key.
void VisitPopup(DemoPlayer& d, const std::string& button) {
    d.WaitUntil("home", [] { return OnScreen("Home"); }).WaitForInput();
    d.Tap(button, [button] { return DemoPlayer::FindInScreen(button); });
    d.WaitSeconds(0.5f).WaitForInput().Press(engine::Key::Escape).WaitSeconds(1);
}

// Paint with its stamps out, its question before it clears the page, and the gallery of the
// paintings kept so far.
void VisitPaintClearAndGallery(DemoPlayer& d, const DemoOptions& options) {
    QueueOpenGame(d, options.pack, "paint", "PaintOptions");
    d.Tap("a picture", [] { return DemoPlayer::FindInScreen("Pictures/Picture_1/Button"); });
    d.WaitUntil("paint screen", [] { return OnScreen("GamePaint"); }).WaitForInput();
    // The palette again with the stamps out, more of them than colours.
    d.Tap("stamps", [] { return DemoPlayer::FindInScreen("Tools/StampButton"); }).WaitSeconds(0.8f);
    d.Then("look at the stamps", [](DemoPlayer& p) {
        if (engine::SceneObject* o = p.runtime().scenes().persistentScene().FindRoot("LayoutWatch"))
            if (auto* watch = o->GetBehaviour<LayoutWatch>()) watch->LookAgainAs("stamps");
    });
    d.WaitForInput();
    d.Tap("clear", [] { return DemoPlayer::FindInScreen("Tools/ClearButton"); });
    d.WaitSeconds(0.5f).WaitForInput().Press(engine::Key::Escape).WaitSeconds(1);
    d.WaitForInput().Press(engine::Key::Escape);
    d.WaitUntil("paint options", [] { return OnScreen("PaintOptions"); }).WaitForInput();
    d.Tap("gallery", [] { return DemoPlayer::FindInScreen("GalleryButton"); });
    d.WaitUntil("gallery", [] { return OnScreen("Gallery"); }).WaitForInput();
    GoHome(d, 6);
}

}  // namespace

void QueueLayoutTour(DemoPlayer& d, const DemoOptions& options) {
    // The puzzle and the memory board at their most crowded, chosen on their options screens.
    DemoOptions crowded = options;
    crowded.pieces = 20;
    DemoOptions mostCards = options;
    mostCards.layout = 4;
    const std::pair<DemoEntry, DemoOptions> games[] = {{DifferencesDemo(), options},
                                                       {PuzzleDemo(), crowded},
                                                       {MemoryDemo(), mostCards},
                                                       {PaintDemo(), options}};
    for (const auto& [demo, game] : games) {
        demo.script(d, game);
        GoHome(d, 6);
    }
    VisitPaintClearAndGallery(d, options);
    VisitPopup(d, "SettingsButton");
    VisitPopup(d, "GrownUpsButton");  // the parental gate
    // Through the gate: the grown-ups' corner and its licences, closed again with the back key.
    DemoOptions licences = options;
    licences.picture = 2;
    GrownUpsDemo().script(d, licences);
    d.WaitForInput().Press(engine::Key::Escape).WaitSeconds(1);
    d.WaitForInput().Press(engine::Key::Escape).WaitSeconds(1);
    // And the packs the grown-ups choose from.
    DemoOptions packs = options;
    packs.picture = 4;
    GrownUpsDemo().script(d, packs);
    d.WaitForInput().Press(engine::Key::Escape).WaitSeconds(1);
    d.WaitForInput().Press(engine::Key::Escape).WaitSeconds(1);
    // And what the grown-ups decide about play.
    DemoOptions choices = options;
    choices.picture = 5;
    GrownUpsDemo().script(d, choices);
    d.WaitForInput().Press(engine::Key::Escape).WaitSeconds(1);
    d.WaitForInput().Press(engine::Key::Escape).WaitSeconds(1);
    // The rest after the day's play time, as the play timer opens it, left through the gate.
    d.WaitUntil("home", [] { return OnScreen("Home"); }).WaitForInput();
    d.Then("rest", [](DemoPlayer& p) {
        ScreenController* c = ScreenController::Of(p.runtime());
        if (BasicScreen* screen = c ? c->currentScreen() : nullptr)
            screen->SlideTo({"Rest", ScreenController::Direction::down}, {});
    });
    d.WaitUntil("rest", [] { return OnScreen("Rest"); }).WaitForInput().WaitSeconds(0.5f);
    d.Tap("grown-ups", [] { return DemoPlayer::FindInScreen("GrownUpsButton"); });
    QueueAnswerGate(d);
    // The rate reminder, opened as it opens by itself on a start when due.
    d.WaitUntil("home", [] { return OnScreen("Home"); }).WaitForInput();
    d.Then("open the rate reminder", [](DemoPlayer& p) {
        if (ScreenController* c = ScreenController::Of(p.runtime())) c->CreatePopup("RatePopup");
    });
    d.WaitSeconds(0.5f).WaitForInput().Press(engine::Key::Escape).WaitSeconds(1);
    // The back key on home asks whether to leave.
    d.WaitForInput().Press(engine::Key::Escape).WaitSeconds(1).WaitForInput();
    d.Press(engine::Key::Escape).WaitSeconds(1);
    d.FinishAll();
}
