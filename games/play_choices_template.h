#pragma once
#include "engine/core/template.h"

// "PlayChoicesPopup": the games shown, the fixed counts, the reminder, saving and play time.
engine::TemplateRef PlayChoicesPopupTemplate();
