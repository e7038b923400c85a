#pragma once
// A plain home screen with a second screen and two popups: enough to walk every way the
// screens and popups move.
#include "engine/core/template.h"

// Named "Home" when it stands in for the real home screen.
engine::TemplateRef SpineHomeTemplate(const char* name = "SpineHome");
engine::TemplateRef SpineSecondTemplate();
engine::TemplateRef SpinePopupTemplate(const char* name, const char* next);
