#pragma once
// The memory screen: deals a grid of face-down card pairs for the chosen layout, decides which
// taps turn a card, holds the two cards of the current attempt, counts hits and misses, plays
// a found pair's effects or turns a missed pair back, and leaves for the end screen when the
// last pair is found.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "shell/basic_screen.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine
class MemoryCard;

class GameMemory : public BasicScreen {
  public:
    std::vector<engine::Handle<engine::RectTransform>> gridContainers;
    std::vector<engine::Vec2> setups;
    engine::TemplateRef partReference;
    engine::Handle<MemoryCard> firstTurned;
    engine::Handle<MemoryCard> secondTurned;
    float winAnimationDuration = 2;
    int currentSetup = 0;
    int pairsRemaining = 0;
    int totalPieces = 12;
    int wrongPairCount = 0;
    int rightPairCount = 0;
    engine::Handle<engine::ParticleSystem> matchParticle1, matchParticle2;

    // How long a mismatched pair stays up before turning back.
    static constexpr float kMismatchLook = 0.5f;

    void Init(ScreenController* owner) override;
    void Rebuild();
    // A tap turns the card: it is face down, not found, and no attempt holds two cards.
    bool CanTurn(const MemoryCard& card) const;
    void CardMatch();
    void PlayWinAnimation();
    void CallEndScreen();

    // The cards on the board, in dealing order.
    const std::vector<engine::Handle<MemoryCard>>& parts() const { return parts_; }
    // The label of the layout in use, "4x3" for four by three ("" without a layout).
    std::string setupLabel() const;

  protected:
    void OnDestroyed() override;

  private:
    std::vector<int> GeneratePool(int uniques);
    void CardTapped(MemoryCard& card);
    void CardTurnedUp(MemoryCard& card);
    void PairFound(MemoryCard& first, MemoryCard& second);
    bool HasSetup() const {
        return currentSetup >= 0 && currentSetup < static_cast<int>(setups.size());
    }

    std::vector<engine::Handle<MemoryCard>> parts_;
};
