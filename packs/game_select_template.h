#pragma once
// The game selection of the current pack.
#include "engine/core/template.h"

engine::TemplateRef GameSelectTemplate();
