/*
 * Runs one round of matching pairs: Init picks the layout, Rebuild deals the cards and listens to
 * their two events, and from then on those events drive the round. CardTapped decides hit or miss
 * at the second tap, while the visible result waits in CardTurnedUp until that card has finished
 * turning. firstTurned and secondTurned hold the attempt, and while both are set no other card can
 * be turned. The last match starts a delayed call that marks the layout done and leaves the
 * screen; the counts are reported when the screen is destroyed.
 */
#include "games/memory/game_memory.h"

#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "games/memory/memory_card.h"
#include "games/memory/memory_rules.h"
#include "packs/pack_asset_manager.h"
#include "packs/pack_contents.h"
#include "packs/progress.h"
#include "shell/analytics_controller.h"
#include "tween/tween.h"

namespace {

void PlayAt(engine::ParticleSystem* effect, const engine::SceneObject& card) {
    if (!effect) return;
    effect->object().SetPosition(card.position());
    effect->Play();
}

}  // namespace

void GameMemory::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    totalPieces = MemoryPictureCount(runtime(), args.pack);
    currentSetup = args.layout;
    if (!HasSetup() && !setups.empty()) {
        // Only the options screen sets the index; anything else gets the first layout.
        engine::LogWarning("GameMemory: no layout " + std::to_string(currentSetup) +
                           ", using layout 0.");
        currentSetup = 0;
    }
    Rebuild();
    AnalyticsController::Of(runtime()).LogEvent("game_memory", {});
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Pack);
}

void GameMemory::Rebuild() {
    // Each card leaves the list as it is deactivated; a handle may already be empty, so it is
    // tested before use.
    while (!parts_.empty()) {
        if (parts_.front()) parts_.front()->Deactivate();
        parts_.erase(parts_.begin());
    }
    firstTurned.Reset();
    secondTurned.Reset();
    // A turn-back still waiting from the old board would otherwise run after the new deal and
    // clear firstTurned and secondTurned in the middle of a fresh attempt.
    CancelCall("TurnBackMiss");
    if (!HasSetup()) {
        engine::LogError("GameMemory: no layout to deal.");
        pairsRemaining = 0;
        return;
    }
    int cards = memory::DealtCardCount(setups[static_cast<std::size_t>(currentSetup)]);
    if (cards / 2 > totalPieces) {
        engine::LogWarning("GameMemory: layout " + setupLabel() + " needs more pictures than " +
                           std::to_string(totalPieces) + "; dealing fewer cards.");
        // Each pair needs its own picture: 6x4 asks for 12 pairs, so with 10 pictures 20 cards are
        // dealt and four places stay empty.
        cards = 2 * totalPieces;
    }
    const int uniques = cards / 2;
    pairsRemaining = uniques;
    const std::vector<int> pool = GeneratePool(uniques);
    engine::RectTransform* container =
        static_cast<std::size_t>(currentSetup) < gridContainers.size()
            ? gridContainers[static_cast<std::size_t>(currentSetup)].get()
            : nullptr;
    if (!container || !partReference) {
        engine::LogError("GameMemory: layout " + setupLabel() + " has no container or card.");
        return;
    }
    for (int i = 0; i < static_cast<int>(pool.size()); ++i) {
        engine::SceneObject& card = partReference->Instantiate(&container->object());
        card.SetLocalScale({1, 1, 1});
        card.SetLocalPosition({0, 0, 0});
        auto* part = card.GetBehaviour<MemoryCard>();
        if (!part) continue;
        parts_.emplace_back(part);
        part->Set(args.pack, pool[static_cast<std::size_t>(i)]);
        part->tapped.Add([this](MemoryCard& c) { CardTapped(c); });
        part->turnedUp.Add([this](MemoryCard& c) { CardTurnedUp(c); });
        // A card that comes out of the template face up begins by turning down, just as after
        // Hide.
        if (part->showing) {
            part->showing = false;
            part->turning = true;
        }
    }
}

std::vector<int> GameMemory::GeneratePool(int uniques) {
    return memory::DealPool(totalPieces, uniques, runtime().random());
}

bool GameMemory::CanTurn(const MemoryCard& card) const {
    return !card.showing && !card.finished() && !(firstTurned && secondTurned);
}

void GameMemory::CardTapped(MemoryCard& card) {
    // A card on its way back down already counts as not showing, so CanTurn alone would let a tap
    // catch it in mid-turn.
    if (card.turning || !CanTurn(card)) return;
    card.Show();
    SoundManager::Of(runtime()).PlaySound("game_memory_flip");
    if (!firstTurned) {
        firstTurned = &card;
        return;
    }
    secondTurned = &card;
    MemoryCard& first = *firstTurned;
    // Equal picture numbers make a pair. Both cards are marked found now, before the second one
    // has turned, so neither can be tapped again; the effects follow in PairFound.
    if (first.part == card.part) {
        first.MarkFound();
        card.MarkFound();
        rightPairCount += 1;
        CardMatch();
    } else {
        wrongPairCount += 1;
    }
}

void GameMemory::CardTurnedUp(MemoryCard& card) {
    MemoryCard* first = firstTurned.get();
    // The first card's own event comes while secondTurned is empty or holds another card, and is
    // ignored here; only the end of the second card's turn settles the attempt.
    if (!secondTurned.Is(&card) || !first) return;
    if (first->part == card.part) {
        PairFound(*first, card);
        return;
    }
    // The wait works on handles because a card may be destroyed before it ends. The attempt stays
    // full until the call runs, which keeps a third card from being turned meanwhile.
    engine::Handle<MemoryCard> a(first), b(&card);
    CallAfter("TurnBackMiss", kMismatchLook, [this, a, b] {
        if (a) a->Hide();
        if (b) b->Hide();
        firstTurned.Reset();
        secondTurned.Reset();
    });
}

void GameMemory::PairFound(MemoryCard& first, MemoryCard& second) {
    first.Pop();
    second.Pop();
    PlayAt(matchParticle1.get(), first.object());
    PlayAt(matchParticle2.get(), second.object());
    // Pop and this shrink both write the card's scale. At the default speed the pop ends after 0.5
    // s, while the shrink starts at 0.15 s and ends at 0.65 s, so the card comes to rest at 0.8.
    tween::Config shrink = tween::NewConfig();
    shrink.Delay(0.15f)
        .Ease(tween::EaseType::CircEaseInOut)
        .Property(tween::Property::localScale, engine::Vec3(0.8f, 0.8f, 0.8f));
    tween::Start(&first.object(), 0.5f, shrink);
    tween::Start(&second.object(), 0.5f, shrink);
    firstTurned.Reset();
    secondTurned.Reset();
    SoundManager::Of(runtime()).PlaySound("game_memory_accept");
}

void GameMemory::CardMatch() {
    pairsRemaining -= 1;
    if (pairsRemaining <= 0) PlayWinAnimation();
}

void GameMemory::PlayWinAnimation() {
    // The wait counts from the tap on the last card, so it must also cover that card's turn: at
    // 270 degrees per second the half turn takes about 0.67 of the default 2 seconds.
    CallAfter("CallEndScreen", winAnimationDuration, [this] { CallEndScreen(); });
}

void GameMemory::CallEndScreen() {
    // Progress numbers the layouts from 1, matching the index + 1 given to the marks on the
    // options screen.
    MarkDone(runtime(), ProgressGame::Memory, args.pack.id(), currentSetup + 1);
    SoundManager::Of(runtime()).PlaySound("ui_victory", {.unique = object().id()});
    ChangeScreen(ScreenExit::Next);
}

std::string GameMemory::setupLabel() const {
    return HasSetup() ? memory::SetupLabel(setups[static_cast<std::size_t>(currentSetup)]) : "";
}

void GameMemory::OnDestroyed() {
    if (init()) {
        // The label is part of two keys: six pairs found on 4x3 are sent as "board_completion_4x3"
        // with "6". A round left early is reported too, with the counts reached so far.
        const std::string label = setupLabel();
        AnalyticsController::Of(runtime()).LogEvent(
            "game_memory", {{"current_pack", args.pack.id()},
                            {"board_setup", label},
                            {"board_completion_" + label, std::to_string(rightPairCount)},
                            {"board_misses_count_" + label, std::to_string(wrongPairCount)}});
    }
    BasicScreen::OnDestroyed();
}
