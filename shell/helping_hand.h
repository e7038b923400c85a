#pragma once
// A friendly hand that shows a child who is stuck the next move: after a spell without
// progress (about 6 s in a game) it shows one move slowly and rests; the first touch ends it at
// once; it comes back after the next idle spell, and not again on that screen once the child
// has made a few moves. The grown-ups' corner can switch it off ("helping_hand" 0).
#include <functional>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "shell/helping_hand_rules.h"

namespace engine {
class Runtime;
class SceneObject;
class UIImage;
}  // namespace engine

bool HelpingHandOn(engine::Runtime& runtime);
void SetHelpingHandOn(engine::Runtime& runtime, bool on);

class HelpingHand : public engine::Behaviour {
  public:
    // The screen's next move, or none when there is nothing to show now.
    std::function<std::optional<hand::Gesture>()> nextMove;
    // Moves the child has made on this screen so far (pieces placed, pairs found, ...).
    std::function<int()> progress;
    float firstWait = 6;
    float laterWait = 12;
    int retireAfterMoves = 3;
    engine::Handle<engine::UIImage> image;  // the hand, its pivot at the fingertip

    bool showing() const { return gesture_.has_value(); }
    int timesShown() const { return shown_; }
    bool retired() const { return moves_ >= retireAfterMoves; }

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    void Show(hand::Gesture gesture);
    void Hide();
    void Apply(const hand::Pose& pose);
    bool Touched() const;

    std::optional<hand::Gesture> gesture_;
    float t_ = 0;     // into the move shown
    float idle_ = 0;  // seconds without touch or progress
    int shown_ = 0;
    int moves_ = 0;
    std::optional<int> lastProgress_;  // read on the first frame, once the screen is set up
    bool on_ = true;
};

// The hand over a screen: drawn above everything on it, hidden until it shows a move.
HelpingHand& AddHelpingHand(engine::SceneObject& screenRoot, float firstWait = 6,
                            float laterWait = 12);
