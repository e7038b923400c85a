#pragma once
// Pure parsing of the dictionary text into its tables, apart from resource loading, logging
// and the language choice that the language manager adds around it.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using WordTable = std::map<std::string, std::vector<std::string>>;

struct DictionaryTable {
    // The code of each language column, in column order (LanguageCodes).
    std::vector<std::string> languages;
    // Key to one text per language column; the header row sits under "keys".
    WordTable words;
};

// The column codes of the header's cells: a regional header stands for its language ("pt-BR" is
// "pt"), unless another column is of the same language, when each keeps its region to stay
// apart ("zh_CN" and "zh_TW", written with "_").
std::vector<std::string> LanguageCodes(const std::vector<std::string>& headers);

// The tables of a dictionary text, or none when no first-column cell reads "keys".
std::optional<DictionaryTable> ParseDictionary(std::string_view text);

// The first non-empty line whose cell count differs from the widest line's.
struct RaggedLine {
    int line = 0;  // 1-based line of the text; quoted line breaks count as lines
    int cells = 0;
    int expected = 0;
};
std::optional<RaggedLine> FindRaggedLine(std::string_view text);
