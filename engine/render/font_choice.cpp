/*
 * Parses the font list into one list per language plus a list of all files without repeats, and
 * builds a language's search order from the two.
 */
#include "engine/render/font_choice.h"

#include <algorithm>
#include <sstream>

namespace engine {

FontChoice ParseFontChoice(std::string_view text) {
    FontChoice out;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string language, file;
        if (!(words >> language)) continue;
        std::vector<std::string> files;
        while (words >> file) {
            files.push_back(file);
            if (std::find(out.files.begin(), out.files.end(), file) == out.files.end())
                out.files.push_back(file);
        }
        // A later line for the same language replaces the earlier one, whose files still stay in
        // the overall list.
        if (!files.empty()) out.languages[language] = std::move(files);
    }
    return out;
}

std::vector<std::string> FontsFor(const FontChoice& choice, std::string_view language) {
    auto it = choice.languages.find(std::string(language));
    // In a code without an underscore, find gives npos and substr the whole code, so the second
    // lookup just misses again.
    if (it == choice.languages.end())
        it = choice.languages.find(std::string(language.substr(0, language.find('_'))));
    std::vector<std::string> out;
    if (it != choice.languages.end()) out = it->second;
    for (const std::string& f : choice.files)
        if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    return out;
}

}  // namespace engine
