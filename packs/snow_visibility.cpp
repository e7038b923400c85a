#include "packs/snow_visibility.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

void SnowVisibility::Apply() {
    if (!material) return;
    auto* group = object().GetBehaviour<engine::CanvasGroup>();
    if (!group) group = &object().AddBehaviour<engine::CanvasGroup>();
    group->alpha = material->GetColor("_Color").value_or(engine::Color::White()).a;
    // Snow never catches taps meant for the buttons below it.
    group->blocksRaycasts = false;
}
