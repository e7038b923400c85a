#pragma once
// Every screen and popup template of the app: the controller's two lists.
#include <vector>

#include "engine/core/template.h"

std::vector<engine::TemplateRef> ScreenTemplates();
std::vector<engine::TemplateRef> PopupTemplates();
