/*
 * Pins down how raw delimited text becomes a table of cells, by rows or by columns, and how quotes
 * left open are repaired beforehand. Read takes the text, the separator and a flag that turns rows
 * into columns. CloseUnterminatedQuotes edits its text in place and returns the lines it had to
 * mend, so it is meant to run before Read.
 */
#include "localization/spreadsheet_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Table = SpreadsheetReader::Table;

// Raw text with the rows expected from it; an empty row stands for a blank line.
struct RowsCase {
    const char* name;
    std::string raw;
    Table rows;
};
void PrintTo(const RowsCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(ReadRows, SplitsLinesIntoCells) {
    const RowsCase& c = GetParam();
    EXPECT_EQ(SpreadsheetReader::Read(c.raw, ',', false), c.rows);
}

// A separator at the very end adds no cell, so a row whose last cell is empty needs two quotes
// there: a,b, gives two cells, while a,b,"" gives three. Separators and line breaks inside quotes
// belong to the cell, and carriage returns are dropped everywhere.
INSTANTIATE_TEST_SUITE_P(
    Cells, ReadRows,
    ::testing::Values(
        RowsCase{"ThreeCells", "a,b,c", {{"a", "b", "c"}}},
        RowsCase{"EmptyMiddleCell", "a,,c", {{"a", "", "c"}}},
        RowsCase{"LeadingSeparatorGivesEmptyCell", ",b", {{"", "b"}}},
        RowsCase{"TrailingSeparatorGivesNoCell", "a,b,", {{"a", "b"}}},
        RowsCase{"TwoQuotesMakeAnEmptyLastCell", "a,b,\"\"", {{"a", "b", ""}}},
        RowsCase{"QuotedSeparatorStays", "\"x,y\",z", {{"x,y", "z"}}},
        RowsCase{"QuotedTranslationsStayWhole",
                 "play,\"Jogar, já\",\"Play, now\"",
                 {{"play", "Jogar, já", "Play, now"}}},
        RowsCase{"DoubledQuotesAreKept", "a,\"say \"\"hi\"\"\",c", {{"a", "say \"\"hi\"\"", "c"}}},
        RowsCase{"QuoteInsideCellStartsQuoting", "a\"b,c\",d", {{"a\"b,c\"", "d"}}},
        RowsCase{"QuotedSeparatorAfterClosingQuoteIsDropped", "\"x\"\",", {{"x\""}}},
        RowsCase{"LineInQuotesLosesItsOuterQuotes", "\"a\",\"b\"", {{"a\",\"b"}}},
        RowsCase{"QuotedLineBreakContinuesTheRow",
                 "k,\"two\nlines\",z\nnext,1,2",
                 {{"k", "two\nlines", "z"}, {"next", "1", "2"}}},
        RowsCase{"CarriageReturnsRemoved", "a,b\r\nc,\"d\r\"\r\n", {{"a", "b"}, {"c", "d"}}},
        RowsCase{"EmptyLineGivesEmptyRow", "a\n\nb", {{"a"}, {}, {"b"}}},
        RowsCase{"FinalNewlineGivesNoRow", "a,b\n", {{"a", "b"}}}, RowsCase{"EmptyText", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadColumns, InvertedGivesOneListPerColumn) {
    EXPECT_EQ(SpreadsheetReader::Read("keys,pt,en\nplay,Jogar,Play\n", ',', true),
              (Table{{"keys", "play"}, {"pt", "Jogar"}, {"en", "Play"}}));
}

// A column that first appears in a later row gets empty cells above it. The c comes in row 1 and
// gets one, the f in row 2 and gets two.
TEST(ReadColumns, ColumnsStartingLowerArePaddedAbove) {
    EXPECT_EQ(SpreadsheetReader::Read("a\nb,c\nd,e,f", ',', true),
              (Table{{"a", "b", "d"}, {"", "c", "e"}, {"", "", "f"}}));
}

TEST(ReadColumns, ShortLineLeavesLaterCellsOutOfStep) {
    // The missing cells of the short line are not padded: f and g move up a row.
    EXPECT_EQ(SpreadsheetReader::Read("a,b,c\nd\ne,f,g", ',', true),
              (Table{{"a", "d", "e"}, {"b", "f"}, {"c", "g"}}));
}

// A blank line has no cells to hand out, so no column grows and the rows around it stay aligned.
TEST(ReadColumns, EmptyLinesChangeNothing) {
    EXPECT_EQ(SpreadsheetReader::Read("a,b\n\nc,d\n", ',', true), (Table{{"a", "c"}, {"b", "d"}}));
}

TEST(ReadColumns, OtherSeparator) {
    EXPECT_EQ(SpreadsheetReader::Read("a;\"b;c\"\nd;e", ';', false),
              (Table{{"a", "b;c"}, {"d", "e"}}));
}

}  // namespace

// A quote left open would swallow every later line; it is closed where its line ends.
TEST(CloseUnterminatedQuotes, ClosesAtTheEndOfTheOpeningLineOnly) {
    struct Case {
        const char* name;
        std::string text, mended;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"balanced", "a,\"b\nc\",d\ne,f\n", "a,\"b\nc\",d\ne,f\n", {}},
        {"open in the middle", "a,b\nc,\"d,e\nf,g\n", "a,b\nc,\"d,e\"\nf,g\n", {2}},
        {"open on the last line", "a,b\nc,\"d", "a,b\nc,\"d\"", {2}},
        {"doubled quotes inside", "x,\"a\"\"b\ny,z", "x,\"a\"\"b\"\ny,z", {1}},
        {"empty", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the call changes the text it is given and the case is const.
        std::string text = c.text;
        EXPECT_EQ(SpreadsheetReader::CloseUnterminatedQuotes(text), c.lines);
        EXPECT_EQ(text, c.mended);
    }
}
