/*
 * Queues a demo that goes from home through the parental gate into the grown-ups' corner, then to
 * one further popup picked by the picture number. Script lines the steps up; their lambdas look at
 * the live popup list, so each wait for a popup stands before the step that needs it.
 * QueueAnswerGate belongs right after a tap that opens the gate, and its key taps are worked out
 * only once the gate is there to be read.
 */
#include "autoplay/grownups_demo.h"

#include <string>

#include "autoplay/demo_player.h"
#include "autoplay/demo_steps.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "games/paint/kept_paintings_popup.h"
#include "popups/age_gate_popup.h"
#include "shell/basic_popup.h"

namespace {

ScreenController::PopupList& Popups() {
    return ScreenController::ActivePopups(*engine::Runtime::Current());
}

// Looks at the last popup in the list alone, so one lying under another does not count, nor does
// one in any state but Active.
bool Shown(const std::string& popup) {
    if (Popups().empty()) return false;
    const BasicPopup* p = Popups().back().get();
    return p && p->object().name() == popup && p->currentState() == BasicPopup::PopupState::Active;
}

}  // namespace

void QueueAnswerGate(DemoPlayer& d) {
    d.WaitUntil("parental gate", [] { return Shown("AgeGatePopup"); })
        .WaitForInput()
        .Then("answer the gate", [](DemoPlayer& p) {
            const auto* gate = Popups().empty()
                                   ? nullptr
                                   : dynamic_cast<const AgeGatePopup*>(Popups().back().get());
            if (!gate) return p.Fail("the parental gate is not on top");
            // Each character of the answer becomes one tap, so 12 taps Key1 and then Key2. The
            // digit is captured by value because the finder may be called after the loop has moved
            // on.
            for (char digit : gate->rightAnswer)
                p.Tap(std::string("key ") + digit,
                      [digit] { return DemoPlayer::FindAnywhere(std::string("Key") + digit); });
        });
}

namespace {

void Script(DemoPlayer& d, const DemoOptions& o) {
    d.WaitUntil(
         "home", [] { return OnScreen("Home") && Popups().empty(); }, 60)
        .WaitForInput()
        .Tap("grown-ups", [] { return DemoPlayer::FindInScreen("GrownUpsButton"); });
    QueueAnswerGate(d);
    d.WaitUntil("grown-ups' corner", [] { return Shown("GrownUpsPopup"); }).WaitForInput();
    // Pictures 2 to 5 each add one detour; with any other number the demo ends in the corner
    // itself.
    if (o.picture == 2)
        ScrollIntoViewAndTap(
            d, "licences", [] { return DemoPlayer::FindAnywhere("PageView"); },
            [] { return DemoPlayer::FindAnywhere("Licences"); }, 8);
    if (o.picture == 2)
        d.WaitUntil("licences", [] { return Shown("LicencesPopup"); }).WaitForInput();
    if (o.picture == 4)
        ScrollIntoViewAndTap(
            d, "packs", [] { return DemoPlayer::FindAnywhere("PageView"); },
            [] { return DemoPlayer::FindAnywhere("PacksButton"); }, 8);
    if (o.picture == 4) d.WaitUntil("packs", [] { return Shown("PacksPopup"); }).WaitForInput();
    if (o.picture == 5)
        ScrollIntoViewAndTap(
            d, "play choices", [] { return DemoPlayer::FindAnywhere("PageView"); },
            [] { return DemoPlayer::FindAnywhere("PlayChoicesButton"); }, 8);
    if (o.picture == 5)
        d.WaitUntil("play choices", [] { return Shown("PlayChoicesPopup"); }).WaitForInput();
    if (o.picture == 3)
        ScrollIntoViewAndTap(
            d, "keep my paintings", [] { return DemoPlayer::FindAnywhere("PageView"); },
            [] { return DemoPlayer::FindAnywhere("KeepPaintings"); }, 8);
    if (o.picture == 3)
        d.WaitUntil("paintings kept", [] {
             const auto* p = Popups().empty()
                                 ? nullptr
                                 : dynamic_cast<const KeptPaintingsPopup*>(Popups().back().get());
             // Any outcome but Working ends the wait; while another popup, or none, is on top, the
             // wait goes on.
             return p && p->outcome() != KeptPaintingsPopup::Outcome::Working;
         }).WaitForInput();
    d.WaitSeconds(0.5f).Finish();
}

}  // namespace

DemoEntry GrownUpsDemo() {
    return {"grownups", Script};
}
