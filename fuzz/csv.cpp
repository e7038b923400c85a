// The dictionary's CSV reader and the dictionary tables built from it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "localization/dictionary_table.h"
#include "localization/spreadsheet_reader.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Mending open quotes leaves none open, adds no line and is done in one go.
    std::string mended(text);
    const auto lines = SpreadsheetReader::CloseUnterminatedQuotes(mended);
    Check(mended.size() == text.size() + lines.size());
    Check(SpreadsheetReader::CloseUnterminatedQuotes(mended).empty());

    const SpreadsheetReader::Table rows = SpreadsheetReader::Read(text, ',', false);
    const SpreadsheetReader::Table columns = SpreadsheetReader::Read(text, ',', true);
    // Inverting keeps every cell: one column per cell of the widest line.
    std::size_t widest = 0, cells = 0;
    for (const auto& row : rows) {
        widest = std::max(widest, row.size());
        cells += row.size();
    }
    Check(columns.size() == widest);
    std::size_t columnCells = 0;
    for (const auto& column : columns) columnCells += column.size();
    Check(columnCells >= cells);
    SpreadsheetReader::Read(text, ';', false);
    SpreadsheetReader::Read(text, '\t', true);

    if (const auto table = ParseDictionary(text)) {
        Check(table->words.contains("keys"));
        for (const auto& [key, texts] : table->words) {
            Check(!key.empty() && !key.starts_with("//"));
            Check(texts.size() == table->languages.size());
        }
        for (const auto& code : table->languages) Check(code.size() <= 2);
    }
    if (const auto bad = FindRaggedLine(text)) {
        Check(bad->line >= 1 && bad->cells >= 1 && bad->cells < bad->expected);
    }
    return 0;
}
