#pragma once
// The memory screen: deals a grid of face-down card pairs for the chosen layout, holds the two
// cards of the current attempt, counts hits and misses, and leaves for the end screen when the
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

    void Init(ScreenController* owner) override;
    void Rebuild();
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
    bool HasSetup() const {
        return currentSetup >= 0 && currentSetup < static_cast<int>(setups.size());
    }

    std::vector<engine::Handle<MemoryCard>> parts_;
};
