/*
 * Records the world rotation on creation and restores it late each frame.
 */
#include "toolkit/preserve_rotation.h"

#include "engine/core/scene_object.h"

void PreserveRotation::OnCreate() {
    lastRot = object().rotation();
}

void PreserveRotation::OnLateFrame() {
    if (object().rotation() != lastRot) object().SetRotation(lastRot);
}
