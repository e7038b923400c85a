#include "toolkit/preserve_position.h"

#include "engine/core/scene_object.h"

void PreservePosition::OnFirstFrame() {
    // Only UI elements are pinned; on anything else the behaviour has no work.
    if (!elementRect()) {
        engine::Destroy(*this);
        return;
    }
    lastPos = object().position();
    tracking_ = true;
}

void PreservePosition::OnLateFrame() {
    if (tracking_ && object().position() != lastPos) object().SetPosition(lastPos);
}
