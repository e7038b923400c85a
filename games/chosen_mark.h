#pragma once
// The look of the chosen button in a row of choices (piece counts, difference counts): it
// stands a little larger than the others, its ring shown behind it.
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

inline void MarkChosen(const engine::Handle<engine::SceneObject>& cell,
                       const engine::Handle<engine::SceneObject>& mark, bool chosen) {
    constexpr float kChosenScale = 1.12f;
    if (mark) mark->SetActive(chosen);
    // The cell, not the button: a button's own scale belongs to its press feel.
    if (cell) {
        const float s = chosen ? kChosenScale : 1.0f;
        cell->SetLocalScale({s, s, 1});
    }
}
