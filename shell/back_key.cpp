/*
 * Turns a released Escape key or a back intent into one yes or no for this frame; when no input or
 * no dispatcher is found, the answer is no.
 */
#include "shell/back_key.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"

bool BackKeyReleasedWithInputOn(engine::Runtime& runtime) {
    const engine::Input* input = runtime.app().Find<engine::Input>();
    if (!input) return false;
    if (!input->GetKeyUp(engine::Key::Escape) && !input->Intended(engine::NavIntent::Back))
        return false;
    const engine::InputDispatcher* dispatcher = engine::InputDispatcher::Current(runtime);
    return dispatcher && dispatcher->enabled();
}
