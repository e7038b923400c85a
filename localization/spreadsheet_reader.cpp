/*
 * Splits CSV text into a table by lines or by columns, and mends quotes left open. Read removes
 * carriage returns, splits the text into lines with BreakString, then splits each line into cells
 * with the same method, so the same quote rules hold at both levels. CloseUnterminatedQuotes works
 * on the raw text and has to run before Read to have an effect on it.
 */
#include "localization/spreadsheet_reader.h"

#include <cstddef>
#include <string>

namespace {

constexpr char kQuote = '"';

// Drops the enclosing quotes of a cell (and a quoted separator left after the closing one).
void CleanCell(std::string& cell, char separator) {
    const std::size_t n = cell.size();
    // Removes three characters: the opening quote, the closing quote and the separator after it.
    if (n >= 3 && cell.front() == kQuote && cell[n - 2] == kQuote && cell[n - 1] == separator) {
        cell = cell.substr(1, n - 3);
    } else if (n >= 2 && cell.front() == kQuote && cell.back() == kQuote) {
        cell = cell.substr(1, n - 2);
    }
}

// With Windows line endings the last cell of a line would otherwise end in a carriage return, and
// CleanCell would not find its closing quote at the end.
std::string WithoutCarriageReturns(std::string_view raw) {
    std::string text;
    text.reserve(raw.size());
    for (char c : raw)
        if (c != '\r') text.push_back(c);
    return text;
}

}  // namespace

std::vector<std::string> SpreadsheetReader::BreakString(std::string_view raw, char separator) {
    std::vector<std::string> cells;
    const std::size_t n = raw.size();
    std::size_t i = 0;
    while (i < n) {
        std::string cell;
        bool quoting = false;
        while (i < n) {
            const char c = raw[i];
            if (c == kQuote) {
                // Only inside quotes does a pair count as doubled. Outside, the first quote opens
                // and the second closes, so "" is an empty quoted cell.
                if (quoting && i + 1 < n && raw[i + 1] == kQuote) {
                    // A doubled quote keeps quoting and both characters stay.
                    cell.append(2, kQuote);
                    i += 2;
                    continue;
                }
                quoting = !quoting;
                cell.push_back(c);
                ++i;
            } else if (c == separator && !quoting) {
                // Steps over the separator without storing it. In a,,b the next cell starts on the
                // second comma and comes out empty.
                ++i;
                break;
            } else {
                cell.push_back(c);
                ++i;
            }
        }
        CleanCell(cell, separator);
        cells.push_back(std::move(cell));
    }
    return cells;
}

std::vector<int> SpreadsheetReader::CloseUnterminatedQuotes(std::string& text) {
    std::vector<int> mended;
    std::size_t i = 0;
    int line = 1;  // of position i
    while (i < text.size()) {
        // From a point outside quotes: where does the last quote that is still open start?
        bool quoting = false;
        std::size_t opened = 0;
        int openedLine = line;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\n') {
                ++line;
            } else if (c == kQuote) {
                if (quoting && i + 1 < text.size() && text[i + 1] == kQuote) {
                    // Together with the loop's own step this passes both quotes, leaving the
                    // quoting state unchanged.
                    ++i;  // a doubled quote
                } else {
                    quoting = !quoting;
                    if (quoting) {
                        opened = i;
                        openedLine = line;
                    }
                }
            }
        }
        if (!quoting) break;
        mended.push_back(openedLine);
        // In a,"b followed by a line break and c, the quote opens at 2 and the break is at 4. The
        // new quote goes in at 4, the break moves to 5, and the scan resumes at 6, on c.
        const std::size_t end = text.find('\n', opened);
        if (end == std::string::npos) {
            // The quote opened on the last line, so there is nothing after it to scan.
            text.push_back(kQuote);
            break;
        }
        // Before a Windows line ending this lands after the carriage return; Read drops that
        // character, so the quote still closes the cell.
        text.insert(end, 1, kQuote);
        i = end + 2;  // the start of the next line, outside quotes again
        line = openedLine + 1;
    }
    return mended;
}

SpreadsheetReader::Table SpreadsheetReader::Read(std::string_view raw, char separator,
                                                 bool invertLineColn) {
    const std::string text = WithoutCarriageReturns(raw);
    Table table;
    for (const std::string& line : BreakString(text, '\n')) {
        std::vector<std::string> cells = BreakString(line, separator);
        if (!invertLineColn) {
            table.push_back(std::move(cells));
            continue;
        }
        while (table.size() < cells.size()) {
            // The newest column so far sets the padding, measured before this line's cells are
            // added. After a line a,b the line c,d,e creates a third column with one "" and then
            // adds e.
            const std::size_t height = table.empty() ? 0 : table.back().size();
            table.emplace_back(height);
        }
        // A short line pushes nothing into the columns it lacks, and a blank line pushes nothing
        // at all, so a row index here is not a line number.
        for (std::size_t j = 0; j < cells.size(); ++j) table[j].push_back(std::move(cells[j]));
    }
    return table;
}
