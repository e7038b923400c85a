#pragma once
// The three screens of the spot-the-differences game: picture choice, board and reward.
#include <string>

#include "engine/core/template.h"

// "DifferencesOptions": one button per differences picture of the screen's pack.
engine::TemplateRef DifferencesOptionsTemplate();
// "Differences": pictures A and B side by side, the markers and the magnifier hint.
engine::TemplateRef DifferencesBoardTemplate();
// "DifferencesEnd": picture A of the solved picture with bursting hearts.
engine::TemplateRef DifferencesEndTemplate();

// The pack's picture count is DifferencesPictureCount (packs/progress.h).
