/*
 * Plays the memory game on its own by queuing steps on a DemoPlayer, from the home screen through
 * the game choice and the options to the board and its end screen. Screens, buttons and cards are
 * looked up inside the steps' lambdas, so each is sought when its step runs and not when the
 * script is queued. Finding the pack and playing the board depend on what is shown by then, so
 * those steps queue further steps while they run. The script needs such steps to run before the
 * ones already waiting behind them.
 */
#include "scenes/memory_demo.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "games/memory/game_memory.h"
#include "games/memory/game_memory_part.h"
#include "shell/demo_player.h"
#include "shell/screen_controller.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using CardHandle = engine::Handle<GameMemoryPart>;

constexpr int kMisses = 2;      // attempts that go wrong before the child gets it
constexpr float kLook = 0.35f;  // seconds between taps

bool OnScreen(const std::string& name) {
    return DemoPlayer::CurrentScreenName() == name;
}

// Null when there is no controller or another screen is current, so steps test it each time they
// run.
GameMemory* Board() {
    ScreenController* c = ScreenController::instance.get();
    return c ? dynamic_cast<GameMemory*>(c->currentScreen()) : nullptr;
}

// Leaves `out` unfilled when it returns false (no object, or one without a RectTransform), so test
// the result before reading the corners.
bool Corners(const SceneObject* o, Vec3 out[4]) {
    const auto* rect = o ? o->GetBehaviour<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    rect->GetWorldCorners(out);
    return true;
}

// Drags the home grid until the pack's button is inside the view, then taps it.
void TapPack(DemoPlayer& d, const std::string& pack, int triesLeft) {
    d.Then("find pack " + pack, [pack, triesLeft](DemoPlayer& p) {
        SceneObject* cell = DemoPlayer::FindAnywhere("Pack_" + pack);
        SceneObject* icon = cell ? cell->Find("Icon") : nullptr;
        Vec3 view[4], box[4];
        if (!icon || !Corners(DemoPlayer::FindInScreen("PackScroll"), view) ||
            !Corners(icon, box)) {
            p.Fail("no button for pack " + pack);
            return;
        }
        // Corner 0 lies on the lower edge and corner 1 on the upper one, with y growing upwards.
        const float top = view[1].y, bottom = view[0].y;
        // With no tries left the icon is tapped even if part of it is outside the view.
        if ((box[1].y <= top && box[0].y >= bottom) || triesLeft <= 0) {
            p.Tap("pack " + pack,
                  [icon = engine::Handle<SceneObject>(icon)] { return icon.get(); });
            return;
        }
        // The way from the icon's centre to the view's, held to 40% of the view's height so that
        // the drag ends inside the view. For a view from 0 to 1000 and an icon centred at -300,
        // the 800 needed becomes 400 and the drag ends at 900; the next try covers the rest.
        const float shift = std::clamp((top + bottom) / 2 - (box[0].y + box[1].y) / 2,
                                       -(top - bottom) * 0.4f, (top - bottom) * 0.4f);
        p.Drag(
            "scroll to " + pack, [] { return DemoPlayer::FindInScreen("PackScroll"); },
            [view0 = view[0], view2 = view[2], shift]() -> std::optional<Vec3> {
                return (view0 + view2) * 0.5f + Vec3{0, shift, 0};
            },
            30);
        p.WaitSeconds(1.5f);
        // Queued as a new step so that the corners are measured again after the grid has moved.
        TapPack(p, pack, triesLeft - 1);
    });
}

// Waits until the card takes a tap, then taps its centre on screen.
void TapCard(DemoPlayer& d, CardHandle card, const std::string& what) {
    // A tap made while a second card is still turned, or while this one is moving, would not count
    // as the planned guess. A card that is gone keeps the condition false.
    d.WaitUntil(what + " ready", [card] {
        const GameMemory* board = Board();
        return card && board && !board->secondTurned && card->canTurn() && !card->turning;
    });
    d.TapAt(what, [card]() -> std::optional<Vec3> {
        return card ? DemoPlayer::CenterOf(&card->object()) : std::nullopt;
    });
    d.WaitSeconds(kLook);
}

// The attempts a child makes: first a few wrong guesses, then each pair in turn.
std::vector<std::pair<CardHandle, CardHandle>> PlanAttempts(const GameMemory& board) {
    const auto& cards = board.parts();
    std::vector<std::pair<CardHandle, CardHandle>> plan;
    // Each first card gives at most one miss, with the nearest later card of another part. Cards
    // with parts A A B B give (0,2) and (1,2), then the pairs (0,1) and (2,3).
    for (std::size_t i = 0; i < cards.size() && static_cast<int>(plan.size()) < kMisses; ++i)
        for (std::size_t j = i + 1; j < cards.size(); ++j)
            if (cards[i] && cards[j] && cards[i]->part != cards[j]->part) {
                plan.emplace_back(cards[i], cards[j]);
                break;
            }
    // Only the pairing pass marks cards as used, so those spent on wrong guesses are still paired.
    // A card with no partner left is not in the plan.
    std::vector<bool> used(cards.size(), false);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (used[i] || !cards[i]) continue;
        for (std::size_t j = i + 1; j < cards.size(); ++j)
            if (!used[j] && cards[j] && cards[j]->part == cards[i]->part) {
                used[i] = used[j] = true;
                plan.emplace_back(cards[i], cards[j]);
                break;
            }
    }
    return plan;
}

void PlayBoard(DemoPlayer& d) {
    const GameMemory* board = Board();
    if (!board || board->parts().empty()) {
        d.Fail("no cards on the memory board");
        return;
    }
    int attempt = 0;
    for (const auto& [a, b] : PlanAttempts(*board)) {
        const std::string name = "attempt " + std::to_string(++attempt);
        TapCard(d, a, name + ", first card");
        TapCard(d, b, name + ", second card");
    }
}

void Script(DemoPlayer& d, const DemoOptions& o) {
    // The lambda below captures this by value, because it runs after Script has returned.
    const std::string layout = "Layout_" + std::to_string(o.layout);
    d.WaitUntil("home", [] { return OnScreen("Home"); }).WaitForInput();
    TapPack(d, o.pack, 6);
    d.WaitUntil("game selection", [] { return OnScreen("GameSelect"); })
        .Tap("memory game",
             [] { return DemoPlayer::FindInScreen("Games/Game_memory/Attention/Button"); })
        .WaitUntil("memory options", [] { return OnScreen("MemoryOptions"); })
        .WaitForInput()
        .Tap(layout, [layout] { return DemoPlayer::FindInScreen("Layouts/" + layout + "/Button"); })
        .WaitUntil("memory board", [] { return OnScreen("Memory"); })
        .WaitForInput()
        .Then("play the board", PlayBoard)
        .WaitUntil("memory end screen", [] { return OnScreen("MemoryEnd"); })
        .WaitForInput()
        .WaitSeconds(2.5f)
        .Finish();
}

}  // namespace

DemoEntry MemoryDemo() {
    return {"memory", Script};
}
