#include "games/differences/magnifyer_controller.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "tween/night_tween.h"

void MagnifyerController::OnFirstFrame() {
    _stopId = 0;
    hidden = true;
    InvokeMovement();
}

void MagnifyerController::InvokeMovement() {
    CallAfter("MoveToNextPosition", hidden ? kHiddenWait : kShownWait,
              [this] { MoveToNextPosition(); });
}

void MagnifyerController::MoveToNextPosition() {
    float targetAlpha = 0;
    if (hidden) {
        if (_stops.empty()) {
            // Nowhere to go: the hint stays hidden rather than guess a place.
            engine::LogError("MagnifyerController: no stops.");
            return;
        }
        hidden = false;
        // The index moves on before it is used, so the first stop shown is entry 1.
        if (++_stopId >= static_cast<int>(_stops.size())) _stopId = 0;
        const engine::Vec2 stop = _stops[static_cast<std::size_t>(_stopId)];
        object().SetLocalPosition({stop.x, stop.y, 0});
        targetAlpha = 1;
    } else {
        hidden = true;
    }
    NT::Config config = NT::NewConfig();
    config.Property(NT::Property::groupAlpha, targetAlpha)
        .Ease(NT::EaseType::Linear)
        .OnFinish([self = engine::Handle<MagnifyerController>(this)] {
            if (self) self->InvokeMovement();
        });
    NightTween::Create(&object(), kFade, config);
}
