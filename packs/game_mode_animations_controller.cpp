#include "packs/game_mode_animations_controller.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/ui/effects/animator.h"

void GameModeAnimationsController::OnFrame() {
    // The cycle is ambience: it pauses while the runtime's ambient effects rest.
    const float rate = runtime().ambientRate() * clock().timeScale();
    Step(clock().deltaTime() * runtime().ambientRate());
    // Between two turns nothing moves: the next turn is due at a time the loop can sleep to.
    if (!gameModes.empty() && rate > 0)
        runtime().RequestFrameWithin((durationDelay - currentProgress_) / rate);
}

void GameModeAnimationsController::Step(float deltaTime) {
    if (gameModes.empty()) return;
    currentProgress_ += deltaTime;
    if (currentProgress_ < durationDelay) return;
    currentProgress_ = 0;
    const auto i = static_cast<std::size_t>(indexToplay_);
    if (auto& button = gameModes[i]) button->SetTrigger(kTrigger);
    if (i < shadows.size() && shadows[i]) shadows[i]->SetTrigger(kTrigger);
    // Lists shorter than the buttons' are a template fault; such a button just has no pause.
    durationDelay = (i < durations.size() ? durations[i] : 0) + interval;
    if (++indexToplay_ >= static_cast<int>(gameModes.size())) indexToplay_ = 0;
}
