#pragma once
// Validation of resource names, which come from data and must stay inside the content folder.
#include <string_view>

namespace engine {

// True for a relative name of non-empty '/'-separated components, none of them "." or "..",
// with no backslash and no NUL.
bool IsValidResourceName(std::string_view name);

}  // namespace engine
