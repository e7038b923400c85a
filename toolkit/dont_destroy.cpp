/*
 * Marks the object once, on creation, for later scene changes.
 */
#include "toolkit/dont_destroy.h"

#include "engine/core/runtime.h"

void DontDestroy::OnCreate() {
    runtime().scenes().DontDestroyOnLoad(object());
}
