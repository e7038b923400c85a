/*
 * Plays the memory game by taps: opens it on the chosen layout, turns a few cards that do not
 * match, then finds the pairs and waits for the end screen. Script queues the way there, and
 * PlayBoard runs as one of its steps because it plans from the cards of the board then showing.
 * PlanAttempts fixes the order of the attempts, and TapCard queues a wait and a tap for each card.
 */
#include "autoplay/memory_demo.h"

#include <optional>
#include <string>
#include <vector>

#include "autoplay/demo_player.h"
#include "autoplay/demo_steps.h"
#include "engine/core/scene_object.h"
#include "games/memory/game_memory.h"
#include "games/memory/memory_card.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using CardHandle = engine::Handle<MemoryCard>;

constexpr int kMisses = 2;      // attempts that go wrong before the child gets it
constexpr float kLook = 0.35f;  // seconds between taps

GameMemory* Board() {
    return CurrentScreenAs<GameMemory>();
}

// Waits until the card takes a tap, then taps its centre on screen.
void TapCard(DemoPlayer& d, CardHandle card, const std::string& what) {
    // The condition runs later, so it looks the board up anew and tests the handle each time. It
    // holds the tap back while secondTurned is set or the card is still turning.
    d.WaitUntil(what + " ready", [card] {
        const GameMemory* board = Board();
        return card && board && !board->secondTurned && board->CanTurn(*card) && !card->turning;
    });
    d.Tap(what, [card]() -> engine::SceneObject* { return card ? &card->object() : nullptr; });
    d.WaitSeconds(kLook);
}

// The attempts a child makes: first a few wrong guesses, then each pair in turn.
std::vector<std::pair<CardHandle, CardHandle>> PlanAttempts(const GameMemory& board) {
    const auto& cards = board.parts();
    std::vector<std::pair<CardHandle, CardHandle>> plan;
    // Each first card gives at most one miss. With parts A A B B the misses are cards 0 and 2,
    // then 1 and 2, and the pairs after them 0 and 1, then 2 and 3.
    for (std::size_t i = 0; i < cards.size() && static_cast<int>(plan.size()) < kMisses; ++i)
        for (std::size_t j = i + 1; j < cards.size(); ++j)
            if (cards[i] && cards[j] && cards[i]->part != cards[j]->part) {
                plan.emplace_back(cards[i], cards[j]);
                break;
            }
    // Cards used in a miss start unused here, as they still have to be paired. A card without a
    // partner is left out.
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
    // Layout 4 taps "Layouts/Layout_4/Button".
    const std::string layout = "Layout_" + std::to_string(o.layout);
    QueueOpenGame(d, o.pack, "memory", "MemoryOptions");
    d.Tap(layout, [layout] { return DemoPlayer::FindInScreen("Layouts/" + layout + "/Button"); })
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
