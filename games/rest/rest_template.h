#pragma once
#include "engine/core/template.h"

// "Rest": the night after the day's play time, which only the grown-ups' gate leaves.
engine::TemplateRef RestTemplate();
