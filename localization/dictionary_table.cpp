/*
 * Turns comma-separated text into language codes and a table of keys to texts. ParseDictionary
 * reads it by columns: the first holds the keys, the cell "keys" marks the header row, and each
 * further column is a language named by LanguageCodes. Texts keep the column order, so a
 * language's position also finds its text. FindRaggedLine reads the same text by rows to find a
 * line of odd width.
 */
#include "localization/dictionary_table.h"

#include <algorithm>
#include <cstddef>

#include "localization/spreadsheet_reader.h"

namespace {

// Columns can end at different rows; a missing cell reads as "". The static string gives the
// returned reference something lasting to refer to.
const std::string& CellOrEmpty(const std::vector<std::string>& column, std::size_t row) {
    static const std::string kEmpty;
    return row < column.size() ? column[row] : kEmpty;
}

bool IsSkippedKey(const std::string& key) {
    return key.empty() || key.starts_with("//");
}

std::string LanguageOf(const std::string& header) {
    return header.substr(0, 2);
}

}  // namespace

std::vector<std::string> LanguageCodes(const std::vector<std::string>& headers) {
    std::vector<std::string> codes;
    for (const std::string& header : headers) {
        const std::string language = LanguageOf(header);
        const auto sameLanguage = std::count_if(headers.begin(), headers.end(), [&](const auto& h) {
            return LanguageOf(h) == language;
        });
        std::string code = sameLanguage > 1 ? header : language;
        std::replace(code.begin(), code.end(), '-', '_');
        codes.push_back(std::move(code));
    }
    return codes;
}

std::optional<DictionaryTable> ParseDictionary(std::string_view text) {
    const SpreadsheetReader::Table columns = SpreadsheetReader::Read(text, ',', true);
    if (columns.empty()) return std::nullopt;
    const std::vector<std::string>& keys = columns.front();
    const auto header = std::find(keys.begin(), keys.end(), "keys");
    if (header == keys.end()) return std::nullopt;
    const auto headerRow = static_cast<std::size_t>(header - keys.begin());

    DictionaryTable table;
    std::vector<std::string> headers;
    for (std::size_t c = 1; c < columns.size(); ++c)
        headers.push_back(CellOrEmpty(columns[c], headerRow));
    table.languages = LanguageCodes(headers);

    for (std::size_t r = 0; r < keys.size(); ++r) {
        const std::string& key = keys[r];
        // The first of duplicate keys wins. Rows above the header count as words too, as the loop
        // starts at 0.
        if (IsSkippedKey(key) || table.words.contains(key)) continue;
        std::vector<std::string> texts;
        texts.reserve(columns.size() - 1);
        for (std::size_t c = 1; c < columns.size(); ++c)
            texts.push_back(CellOrEmpty(columns[c], r));
        table.words.emplace(key, std::move(texts));
    }
    return table;
}

std::optional<RaggedLine> FindRaggedLine(std::string_view text) {
    const SpreadsheetReader::Table rows = SpreadsheetReader::Read(text, ',', false);
    std::size_t widest = 0;
    for (const auto& row : rows) widest = std::max(widest, row.size());

    int line = 1;
    for (const auto& row : rows) {
        if (!row.empty() && row.size() != widest)
            return RaggedLine{line, static_cast<int>(row.size()), static_cast<int>(widest)};
        // Line breaks inside quoted cells are lines of the text too.
        int breaks = 0;
        for (const auto& cell : row)
            breaks += static_cast<int>(std::count(cell.begin(), cell.end(), '\n'));
        line += 1 + breaks;
    }
    return std::nullopt;
}
