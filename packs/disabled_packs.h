#pragma once
// The text of the "disabled_packs" resource turned into pack ids: ids may be separated by
// spaces, tabs, line breaks and commas in any mix; a text shorter than three characters once
// cleaned holds no id. Duplicates stay.
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> ParseDisabledPacks(std::string_view text);
