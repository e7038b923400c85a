/*
 * Queues the steps that lead from home to a game's options screen. Nothing is played while these
 * functions are called: they add steps to the DemoPlayer, and the lambdas look at the live screen
 * when their turn comes. Closing popups and scrolling take an unknown number of rounds, so those
 * steps queue their own next round, with a count of tries to end it.
 */
#include "autoplay/demo_steps.h"

#include <algorithm>
#include <optional>

#include "autoplay/demo_player.h"
#include "engine/core/scene_object.h"
#include "engine/input/key.h"
#include "engine/ui/rect_transform.h"
#include "shell/screen_controller.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// A popup over home (the rate reminder opens on some starts) is closed with the back key, as a
// child's parent would; the dimmer fades out after it and catches taps until then.
void ClosePopups(DemoPlayer& d, int triesLeft) {
    d.Then("close popups", [triesLeft](DemoPlayer& p) {
        const ScreenController::PopupList& popups = ScreenController::ActivePopups(p.runtime());
        // Out of tries it gives up without failing, and the rest of the queue plays on.
        if (popups.empty() || triesLeft == 0) return;
        p.Press(engine::Key::Escape);
        // Captures the controller's list itself, not a copy, so the check sees the popup leave it.
        p.WaitUntil("popup closed", [&popups] { return popups.empty(); });
        p.WaitSeconds(1.5f);
        p.WaitForInput();
        ClosePopups(p, triesLeft - 1);
    });
}

void TapPack(DemoPlayer& d, const std::string& pack, int triesLeft) {
    ScrollIntoViewAndTap(
        d, "pack " + pack, [] { return DemoPlayer::FindInScreen("PackScroll"); },
        [pack]() -> SceneObject* {
            SceneObject* cell = DemoPlayer::FindAnywhere("Pack_" + pack);
            return cell ? cell->Find("Icon") : nullptr;
        },
        triesLeft);
}

}  // namespace

bool OnScreen(const std::string& name) {
    return DemoPlayer::CurrentScreenName() == name;
}

bool Corners(const SceneObject* o, Vec3 out[4]) {
    const auto* rect = o ? o->GetBehaviour<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    rect->GetWorldCorners(out);
    return true;
}

void ScrollIntoViewAndTap(DemoPlayer& d, const std::string& what,
                          std::function<SceneObject*()> view, std::function<SceneObject*()> target,
                          int triesLeft) {
    d.Then("find " + what, [what, view, target, triesLeft](DemoPlayer& p) {
        SceneObject* button = target();
        Vec3 box[4], seen[4];
        if (!button || !Corners(view(), seen) || !Corners(button, box)) {
            p.Fail("no " + what + " in its view");
            return;
        }
        const float top = seen[1].y, bottom = seen[0].y;
        // Out of tries it taps anyway; Tap then waits until the button can be reached or times
        // out.
        if ((box[1].y <= top && box[0].y >= bottom) || triesLeft <= 0) {
            p.Tap(what, [b = engine::Handle<SceneObject>(button)] { return b.get(); });
            return;
        }
        // Drag the content so the button comes towards the middle of the view.
        const float shift = std::clamp((top + bottom) / 2 - (box[0].y + box[1].y) / 2,
                                       -(top - bottom) * 0.4f, (top - bottom) * 0.4f);
        // The finger starts in the middle of the view, so a limit of 40% of its height keeps it
        // inside. For a view from 0 to 100 and a button centred at 140, the shift of -90 becomes
        // -40.
        p.Drag(
            "scroll to " + what, view,
            [view0 = seen[0], view2 = seen[2], shift]() -> std::optional<Vec3> {
                return (view0 + view2) * 0.5f + Vec3{0, shift, 0};
            },
            30);
        p.WaitSeconds(1.5f);
        // One drag may not be enough, so the next round measures both boxes again after the pause.
        ScrollIntoViewAndTap(p, what, view, target, triesLeft - 1);
    });
}

void QueueOpenGame(DemoPlayer& d, const std::string& pack, const std::string& game,
                   const std::string& optionsScreen) {
    d.WaitUntil("home", [] { return OnScreen("Home"); }).WaitForInput();
    d.WaitSeconds(0.5f);
    ClosePopups(d, 3);
    TapPack(d, pack, 8);
    d.WaitUntil("game selection", [] { return OnScreen("GameSelect"); }).WaitForInput();
    d.Tap(game + " game",
          [game] { return DemoPlayer::FindInScreen("Games/Game_" + game + "/Attention/Button"); });
    d.WaitUntil(optionsScreen, [optionsScreen] { return OnScreen(optionsScreen); }).WaitForInput();
}
