#pragma once
// Which fonts draw a language's texts: the list of fonts/fonts.txt, one line per language, its
// fonts first to last ("ar arabic.ttf latin.ttf"); '#' starts a comment.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontChoice {
    std::map<std::string, std::vector<std::string>> languages;
    std::vector<std::string> files;  // every font named, in the order first named
};

// Lines that name no font are left out.
FontChoice ParseFontChoice(std::string_view text);

// The language's fonts first, then every other font as a last resort; a regional code without
// a line of its own ("pt_BR") takes its language's ("pt").
std::vector<std::string> FontsFor(const FontChoice& choice, std::string_view language);

}  // namespace engine
