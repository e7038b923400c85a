#pragma once
// The paint sheet's regions as targets of the focus: a child with keys or switches steps
// through them (each region's point, in reading order after the palette and tools) and
// chooses one to fill, as a tap there would.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "shell/focus_targets.h"

class TexturePainter;

class PaintRegionTargets : public engine::Behaviour, public FocusPartsSource {
  public:
    engine::Handle<TexturePainter> painter;

    void AddFocusParts(std::vector<FocusTarget>& parts) const override;
};
