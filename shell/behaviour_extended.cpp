/*
 * Finds the rectangles of an object and its parent, and passes quitting, logging and the two
 * button sounds on to the runtime, the log and the sound manager.
 */
#include "shell/behaviour_extended.h"

#include "audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

engine::RectTransform* BehaviourExtended::elementRect() {
    // Kept after the first find; while the handle is empty, each call searches again.
    if (!elementRect_) elementRect_ = object().GetBehaviour<engine::RectTransform>();
    return elementRect_.get();
}

engine::RectTransform* BehaviourExtended::parentElementRect() {
    engine::SceneObject* parent = object().parent();
    return parent ? parent->GetBehaviour<engine::RectTransform>() : nullptr;
}

void BehaviourExtended::Quit() {
    runtime().Quit();
}

void BehaviourExtended::Log(const std::string& text) {
    engine::LogInfo(text);
}

void BehaviourExtended::PlayClickSound() {
    // The number completes the sound's name: 2 asks for ui_click_2.
    const int n = runtime().random().Range(1, 3);
    SoundManager::Of(runtime()).PlaySound("ui_click_" + std::to_string(n));
}

void BehaviourExtended::PlayBackSound() {
    const int n = runtime().random().Range(1, 3);
    SoundManager::Of(runtime()).PlaySound("ui_back_" + std::to_string(n));
}
