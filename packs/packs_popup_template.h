#pragma once
// The grown-ups' packs popup, opened from their corner.
#include "engine/core/template.h"

engine::TemplateRef PacksPopupTemplate();
