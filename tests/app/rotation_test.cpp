// Every game turned upright and back in the middle of play, through scripted `resize` lines
// interleaved with the demo's own input: the game carries on where it was and reaches its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "run_helpers.h"

namespace {

constexpr const char* kUpright = "Screen size 480x854";
constexpr const char* kSideways = "Screen size 854x480";

struct Turn {
    const char* game;
    int uprightFrame, backFrame;
    const char* board;   // the demo step that opens the game
    const char* action;  // a step of play
    const char* end;     // the step that waits for the end
};

void PrintTo(const Turn& t, std::ostream* os) {
    *os << t.game;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The first line at or after `from` that holds `what`; the line count when none does.
std::size_t Find(const std::vector<std::string>& lines, const std::string& what,
                 std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(what) != std::string::npos) return i;
    return lines.size();
}

RunResult RunTurned(const std::string& game, const std::string& script) {
    const TempDir dir("pp-rotation-" + game);
    const std::string file = dir.str() + "/turn.txt";
    FILE* f = std::fopen(file.c_str(), "w");
    if (!f) return {};
    std::fputs(script.c_str(), f);
    std::fclose(f);
    return RunPlaypacks("--demo " + game + " --input " + file +
                        " --frames 20000 --width 854 --height 480");
}

std::string TurnScript(int upright, int back) {
    return "at " + std::to_string(upright) + " resize 480 854\nat " + std::to_string(back) +
           " resize 854 480\n";
}

// "piece 5" from "[info] demo: holding piece 5 to its place".
std::string PieceName(const std::string& line) {
    const std::size_t from = line.find("piece");
    return from == std::string::npos ? "" : line.substr(from, line.find(" to ", from) - from);
}

class Rotation : public testing::TestWithParam<Turn> {};

TEST_P(Rotation, TheGameTurnedTwiceMidPlayReachesItsEnd) {
    const Turn& t = GetParam();
    const RunResult r = RunTurned(t.game, TurnScript(t.uprightFrame, t.backFrame));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    const std::vector<std::string> lines = Lines(r.output);
    const std::size_t board = Find(lines, t.board);
    const std::size_t upright = Find(lines, kUpright);
    const std::size_t back = Find(lines, kSideways, upright);
    const std::size_t end = Find(lines, t.end, board);
    // Both turns fall in the middle of play...
    ASSERT_LT(board, upright) << r.output;
    ASSERT_LT(back, end) << r.output;
    EXPECT_NE(Find(lines, "demo: finished", end), lines.size()) << r.output;
    // ...and the child went on playing while the screen was upright.
    const auto played =
        std::count_if(lines.begin() + upright, lines.begin() + back,
                      [&](const std::string& l) { return l.find(t.action) != std::string::npos; });
    EXPECT_GE(played, 2) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Games, Rotation,
    testing::Values(
        Turn{"puzzle", 480, 620, "demo: puzzle board", "demo: drag piece", "demo: end screen"},
        // Between taps: a tap held across a turn lifts on another spot of the sheet, a drag.
        Turn{"paint", 400, 565, "demo: paint screen", "demo: tap ", "demo: tap save"},
        Turn{"memory", 400, 580, "demo: memory board", "demo: tap attempt",
             "demo: memory end screen"},
        Turn{"differences", 400, 580, "demo: differences board", "demo: tap difference",
             "demo: end screen"}),
    [](const testing::TestParamInfo<Turn>& info) { return std::string(info.param.game); });

// Turned while a piece is held: the piece stays under the finger and still snaps into place on
// the first try (a miss would fly it back and start the same drag again).
TEST(Rotation, APuzzlePieceHeldWhileTurningStillSnapsIn) {
    const RunResult r = RunTurned("puzzle", TurnScript(575, 625));
    ASSERT_EQ(r.status, 0) << r.output;
    const std::vector<std::string> lines = Lines(r.output);
    for (const char* turn : {kUpright, kSideways}) {
        SCOPED_TRACE(turn);
        const std::size_t at = Find(lines, turn, Find(lines, "demo: puzzle board"));
        ASSERT_LT(at, lines.size()) << r.output;
        std::size_t held = at;
        while (held > 0 && lines[held].find("demo: holding piece") == std::string::npos) --held;
        ASSERT_NE(lines[held].find("demo: holding piece"), std::string::npos) << r.output;
        const std::string name = PieceName(lines[held]);
        // Held across the turn: pressed before it, released after it...
        const std::size_t check = Find(lines, "demo: check ", held);
        ASSERT_LT(at, check) << r.output;
        EXPECT_EQ(lines[check].substr(lines[check].find("piece")), name) << r.output;
        // ...into its place at once.
        const std::size_t next = Find(lines, "demo: holding piece", check);
        ASSERT_LT(next, lines.size());
        EXPECT_NE(PieceName(lines[next]), name) << "dragged again: " << r.output;
    }
}

}  // namespace
