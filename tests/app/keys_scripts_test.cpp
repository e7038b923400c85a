// Each game played from Home to its end by the real program, headless, with nothing but arrows
// and Enter from an input script, and the parental gate answered on its keypad the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_helpers.h"

namespace {

TEST(KeysScripts, EachGameAndTheGatePlayWithArrowsAndEnterOnly) {
    struct Case {
        const char* script;
        int frames;
        std::vector<std::string> lines;  // in the order they must come
    };
    const Case cases[] = {
        {"puzzle.txt",
         2000,
         {"analytics: game_puzzle current_pack=\"amigos\" current_asset=\"amigos 2\" "
          "pieces_placed=\"4\"",
          "focus: PuzzleEnd/"}},
        {"memory.txt",
         1700,
         {"analytics: game_memory current_pack=\"amigos\" board_setup=\"3x2\" "
          "board_completion_3x2=\"3\" board_misses_count_3x2=\"0\"",
          "focus: MemoryEnd/"}},
        {"differences.txt",
         1600,
         {"analytics: game_errors current_pack=\"amigos\" current_asset=\"amigos 3\" "
          "errors_found=\"3\"",
          "focus: DifferencesEnd/"}},
        // Paint has no end screen: a region filled, kept, and the way back to the pictures.
        {"paint.txt",
         1400,
         {"focus: Paper/DrawingArea part", "GamePaint: the painting is kept",
          "analytics: game_paint current_pack=\"amigos\"", "focus: PaintOptions/"}},
        {"gate.txt",
         800,
         {"focus: Card/Key3", "focus: Card/Key7", "focus: Card/Key4",
          "analytics: more_games_button state=\"solved_age_gate\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const RunResult r =
            RunPlaypacks(std::string("--input ") + PLAYPACKS_TEST_DATA_DIR + "/keys/" + c.script +
                         " --seed 3 --lang en --log-events" +
                         " --width 854 --height 480 --frames " + std::to_string(c.frames));
        ASSERT_EQ(r.status, 0) << r.output;
        std::size_t at = 0;
        for (const std::string& line : c.lines) {
            const std::size_t found = r.output.find(line, at);
            ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n"
                                                << r.output;
            at = found + line.size();
        }
        EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    }
}

}  // namespace
