#pragma once
// The game selection of the current pack, and the stand-in screens of the games that have
// not landed yet.
#include "engine/core/template.h"

engine::TemplateRef GameSelectTemplate();
// A friendly "coming soon" screen named `screenName` for one game, with a way back.
engine::TemplateRef ComingSoonTemplate(const char* screenName, const char* gameKey,
                                       const char* iconPath);
