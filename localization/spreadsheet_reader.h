#pragma once
// A small CSV reader for the dictionary. It keeps the dictionary format's own rules, quirks
// included: doubled quotes stay doubled in the cell text, and a separator that ends the text
// gives no empty cell after it.
#include <string>
#include <string_view>
#include <vector>

class SpreadsheetReader {
  public:
    using Table = std::vector<std::vector<std::string>>;

    // Not inverted: one list per line with its cells. Inverted: one list per column with its
    // cells from top to bottom; columns that start below the first line are padded with "".
    static Table Read(std::string_view raw, char separator, bool invertLineColn);

    // Closes every quote that would otherwise stay open to the end of the text (and swallow
    // every line after it) at the end of the line it opened on, so reading goes on at the next
    // line. Returns the 1-based lines that were mended.
    static std::vector<int> CloseUnterminatedQuotes(std::string& text);

  private:
    // Splits one text into cells; quoted separators stay in their cell.
    static std::vector<std::string> BreakString(std::string_view raw, char separator);
};
