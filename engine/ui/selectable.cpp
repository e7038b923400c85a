/*
 * Turns pointer events into the pressed state and its tint. A press needs IsInteractable, but
 * release, exit and disabling clear the state without asking, so a control made non-interactable
 * while held still loses its tint.
 */
#include "engine/ui/selectable.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && live() && GroupsInteractable(object());
}

Graphic* Selectable::Target() const {
    if (targetGraphic) return targetGraphic.get();
    return object().GetBehaviour<Graphic>();
}

void Selectable::SetPressed(bool on) {
    if (pressed_ == on) return;
    pressed_ = on;
    if (Graphic* g = Target()) g->SetTint(on ? pressedTint : Color::White());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) SetPressed(true);
}

void Selectable::OnPointerUp(PointerEventData&) {
    SetPressed(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    SetPressed(false);
}

}  // namespace engine
