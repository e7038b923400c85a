/*
 * On creation, asks the runtime's scenes to keep its object.
 */
#include "toolkit/kept_across_scenes.h"

#include "engine/core/runtime.h"

void KeptAcrossScenes::OnCreate() {
    runtime().scenes().KeepAcrossScenes(object());
}
