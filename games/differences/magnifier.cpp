#include "games/differences/magnifier.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "tween/tween.h"

void Magnifier::OnFirstFrame() {
    stopId = 0;
    hidden = true;
    InvokeMovement();
}

void Magnifier::InvokeMovement() {
    CallAfter("MoveToNextPosition", hidden ? kHiddenWait : kShownWait,
              [this] { MoveToNextPosition(); });
}

void Magnifier::MoveToNextPosition() {
    float targetAlpha = 0;
    if (hidden) {
        if (stops.empty()) {
            // Nowhere to go: the hint stays hidden rather than guess a place.
            engine::LogError("MagnifyerController: no stops.");
            return;
        }
        hidden = false;
        // The index moves on before it is used, so the first stop shown is entry 1.
        if (++stopId >= static_cast<int>(stops.size())) stopId = 0;
        const engine::Vec2 stop = stops[static_cast<std::size_t>(stopId)];
        object().SetLocalPosition({stop.x, stop.y, 0});
        targetAlpha = 1;
    } else {
        hidden = true;
    }
    tween::Config config = tween::NewConfig();
    config.Property(tween::Property::groupAlpha, targetAlpha)
        .Ease(tween::EaseType::Linear)
        .OnFinish([self = engine::Handle<Magnifier>(this)] {
            if (self) self->InvokeMovement();
        });
    tween::Start(&object(), kFade, config);
}
