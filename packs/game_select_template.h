#pragma once
// The game selection of the pack chosen on Home.
#include "engine/core/template.h"

engine::TemplateRef GameSelectTemplate();
