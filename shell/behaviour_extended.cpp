#include "shell/behaviour_extended.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

engine::RectTransform* BehaviourExtended::elementRect() {
    if (!_elementRect) _elementRect = object().GetBehaviour<engine::RectTransform>();
    return _elementRect.get();
}

engine::RectTransform* BehaviourExtended::parentElementRect() {
    engine::SceneObject* parent = object().parent();
    return parent ? parent->GetBehaviour<engine::RectTransform>() : nullptr;
}

void BehaviourExtended::QQQ() {
    runtime().Quit();
}

void BehaviourExtended::Log(const std::string& text) {
    engine::LogInfo(text);
}
