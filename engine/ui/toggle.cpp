/*
 * Clicks go through SetIsOn, which ignores an unchanged state and otherwise stores it and updates
 * the checkmark before the event fires, so listeners see both current.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine {

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowCheckmark() {
    if (Graphic* g = checkmark.get()) g->SetEnabled(isOn_);
}

}  // namespace engine
