#include "games/differences/pop_in.h"

#include "engine/core/scene_object.h"
#include "tween/night_tween.h"

void PopIn::OnFirstFrame() {
    const engine::Vec3 target = object().localScale();
    object().SetLocalScale(target * fromScale);
    NightTween::Create(&object(), duration, NT::Property::localScale, target,
                       NT::EaseType::BackEaseOut);
}
