/*
 * Runs a single scale tween, started on the first frame and never restarted here.
 */
#include "games/differences/pop_in.h"

#include "engine/core/scene_object.h"
#include "tween/tween.h"

void PopIn::OnFirstFrame() {
    const engine::Vec3 target = object().localScale();
    // Read before shrinking; in the other order the tween would end at the reduced scale.
    object().SetLocalScale(target * fromScale);
    tween::To(&object(), duration, tween::Property::localScale, target,
              tween::EaseType::BackEaseOut);
}
