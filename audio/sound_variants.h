#pragma once
// Variant names: 'ui_click_[1;2]' stands for 'ui_click_1' or 'ui_click_2'.
#include <string>

namespace engine {
class Random;
}

// Replaces each bracketed list by one of its ';'-separated alternatives, chosen uniformly and
// trimmed of spaces. Without a random source the first alternative is taken.
std::string ExpandSoundVariants(const std::string& name, engine::Random* random);
