/*
 * Tests the text format for scripted input, from parsing and file loading to playback. The parser
 * turns lines into events sorted by frame, expanding taps and key strokes into a press and a later
 * release, and names the line in each error. The player then feeds an Input service the events
 * that are due by the given frame. BeginFrame has to come before Feed, because it clears the
 * per-frame state that Feed fills. Positions stay as pixels or percentages until playback, when
 * the current screen size resolves them and y is flipped.
 */
#include "engine/input/input_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/input/input.h"
#include "engine/input/scripted_input_player.h"

namespace engine {
namespace {

TEST(InputScript, ParsesEveryActionWithCommentsAndBlankLines) {
    const char* text =
        "# a tap, a drag and the back key\n"
        "\n"
        "at 5 tap 640 360\n"
        "at 2 down 1 10.5 20   # out of order: sorted by frame\n"
        "at 2 move mouse 50% 25%\n"
        "at 3 up 1 11 21\n"
        "at 4 cancel 2\n"
        "at 9 key back\n"
        "at 9 keydown space\n"
        "at 12 keyup space\r\n";
    Result<InputScript> s = ParseInputScript(text);
    // An assertion that ends the test, since the code below reads the value.
    ASSERT_TRUE(s.ok()) << s.error();
    const auto& e = s->events;
    ASSERT_EQ(e.size(), 10u);
    struct Want {
        std::int64_t frame;
        ScriptAction action;
        int line;
    };
    // Sorted by frame, with ties kept in script order. A tap or key line yields two events with
    // the same line number, so eight lines give ten events. The listed order relies on short hold
    // times: the tap must be released by frame 9 and the key by frame 12.
    const Want want[] = {
        {2, ScriptAction::PointerDown, 4},
        {2, ScriptAction::PointerMove, 5},
        {3, ScriptAction::PointerUp, 6},
        {4, ScriptAction::PointerCancel, 7},
        {5, ScriptAction::PointerDown, 3},
        {5 + kTapFrames, ScriptAction::PointerUp, 3},
        {9, ScriptAction::KeyDown, 8},
        {9, ScriptAction::KeyDown, 9},
        {9 + kKeyFrames, ScriptAction::KeyUp, 8},
        {12, ScriptAction::KeyUp, 10},
    };
    for (std::size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e[i].frame, want[i].frame);
        EXPECT_EQ(e[i].action, want[i].action);
        EXPECT_EQ(e[i].line, want[i].line);
    }
    EXPECT_EQ(e[0].pointerId, 1);
    // The flag is false for pixels and true for a percentage.
    EXPECT_EQ(e[0].x, (ScriptCoord{10.5f, false}));
    EXPECT_EQ(e[1].pointerId, kMousePointerId);
    EXPECT_EQ(e[1].y, (ScriptCoord{25, true}));
    EXPECT_EQ(e[4].pointerId, 0);  // tap without a pointer uses finger 0
    // "back" is another name for the Escape key.
    EXPECT_EQ(e[6].key, Key::Escape);
    EXPECT_EQ(e[7].key, Key::Space);
}

TEST(InputScript, MalformedLinesNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text is a fragment that the message must contain. Blank lines count towards the line
    // number. The largest 64-bit frame is refused; adding a tap's release delay to it would
    // overflow. Sizes end at 16384, so 16385 fails, while infinity and NaN are no positions even
    // though they can parse as floats.
    const Case cases[] = {
        {"at 1 tap 1 1\nfoo", "line 2: expected 'at FRAME"},
        {"at x tap 1 1", "line 1: bad frame 'x'"},
        {"at -3 tap 1 1", "line 1: bad frame '-3'"},
        {"at 9223372036854775807 tap 1 1", "line 1: bad frame '9223372036854775807'"},
        {"\n\nat 1 down 1 1", "line 3: expected pointer x y"},
        {"at 1 tap 1 2 3 4", "line 1: expected [pointer] x y"},
        {"at 1 down finger 1 1", "line 1: bad pointer id 'finger'"},
        {"at 1 down -2 1 1", "line 1: bad pointer id '-2'"},
        {"at 1 move 0 12px 3", "line 1: bad position '12px 3'"},
        {"at 1 tap 150% 3", "line 1: bad position"},
        {"at 1 tap inf 3", "line 1: bad position 'inf 3'"},
        {"at 1 up 0 2 nan", "line 1: bad position '2 nan'"},
        {"at 1 key", "line 1: expected one key name"},
        {"at 1 key hyperspace", "line 1: unknown key 'hyperspace'"},
        {"at 1 jump 0 1 1", "line 1: unknown action 'jump'"},
        {"at 1 cancel", "line 1: expected 'cancel POINTER'"},
        {"at 1 resize 480", "line 1: expected 'resize WIDTH HEIGHT'"},
        {"at 1 resize 0 854", "line 1: expected 'resize WIDTH HEIGHT'"},
        {"at 1 resize 480 16385", "line 1: expected 'resize WIDTH HEIGHT'"},
        {"at 1 resize 50% 854", "line 1: expected 'resize WIDTH HEIGHT'"},
        {"at 1 wheel 10 10", "line 1: expected 'wheel X Y STEPS'"},
        {"at 1 wheel 10 10 up", "line 1: bad wheel steps 'up'"},
        {"at 1 wheel 10 10 1e9", "line 1: bad wheel steps '1e9'"},
        {"at 1 wheel 10px 10 1", "line 1: bad position '10px 10'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Result<InputScript> s = ParseInputScript(c.text);
        ASSERT_FALSE(s.ok());
        EXPECT_NE(s.error().find(c.error), std::string::npos) << s.error();
    }
}

TEST(InputScript, EmptyTextIsAnEmptyScriptAndMissingFileFails) {
    Result<InputScript> s = ParseInputScript("");
    ASSERT_TRUE(s.ok());
    EXPECT_TRUE(s->events.empty());
    // A file that cannot be found is an error, not an empty script.
    EXPECT_FALSE(LoadInputScript("no/such/script.txt").ok());
}

// Only a regular file of a sane size is read; a byte order mark is no bad first line.
TEST(InputScript, LoadsOnlyBoundedRegularFilesAndSkipsAByteOrderMark) {
    // The process id keeps test processes that run at the same time out of each other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("input-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The mark and the text are separate literals because a hex escape takes in as many hex
        // digits as follow, and "at" begins with one. The temporary stream closes at the end of
        // the statement, so the data is on disk before loading.
        std::ofstream(dir / "bom.txt") << "\xEF\xBB\xBF"
                                       << "at 3 tap 10 20\n";
        std::ofstream(dir / "huge.txt") << "at 3 tap 10 20\n";
    }
    // Sparse: nothing is written, the size alone is over the limit.
    std::filesystem::resize_file(dir / "huge.txt", kMaxInputScriptBytes + 1);
    const auto bom = LoadInputScript(dir / "bom.txt");
    ASSERT_TRUE(bom.ok()) << bom.error();
    // The one tap becomes a press and a release.
    EXPECT_EQ(bom->events.size(), 2u);

    // The device never runs out of data, so it has to be turned away by its type before reading.
    // The last file is one byte over 64 MiB.
    const std::pair<std::filesystem::path, const char*> refused[] = {
        {dir, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir / "huge.txt", "larger than the limit of 67108864 bytes"},
    };
    for (const auto& [file, why] : refused) {
        SCOPED_TRACE(file.string());
        const auto script = LoadInputScript(file);
        ASSERT_FALSE(script.ok());
        EXPECT_NE(script.error().find(why), std::string::npos) << script.error();
    }
    std::filesystem::remove_all(dir);
}

TEST(ScriptedInputPlayer, TurnsTheWheelForOneFrameAtThePointer) {
    // Two wheel lines in the same frame: 1.5 and -0.5 add up to 1.
    Result<InputScript> s = ParseInputScript("at 1 wheel 25% 100 1.5\nat 1 wheel 25% 100 -0.5");
    ASSERT_TRUE(s.ok()) << s.error();
    Input in;
    in.SetScreen(800, 400, 160);
    ScriptedInputPlayer player(std::move(s).value());
    in.BeginFrame();
    player.Feed(in, 1);
    EXPECT_FLOAT_EQ(in.wheelSteps(), 1.0f) << "notches of one frame add up";
    // A quarter of 800 is 200, and 100 from the top of a 400 high screen is 300 from the bottom.
    EXPECT_EQ(in.wheelPosition(), (Vec2{200, 300}));
    EXPECT_EQ(in.touchCount(), 0) << "the wheel presses nothing";
    in.BeginFrame();
    // Wheel steps last one frame; BeginFrame resets them without another Feed.
    EXPECT_EQ(in.wheelSteps(), 0);
}

TEST(ScriptedInputPlayer, FeedsDueEventsWithTopLeftCoordinatesFlipped) {
    Result<InputScript> s =
        ParseInputScript("at 1 down 0 100 40\nat 2 move 0 50% 25%\nat 4 key escape");
    ASSERT_TRUE(s.ok());
    Input in;
    in.SetScreen(800, 400, 160);
    ScriptedInputPlayer player(std::move(s).value());
    in.BeginFrame();
    // Nothing is due before frame 1.
    player.Feed(in, 0);
    EXPECT_EQ(in.touchCount(), 0);
    in.BeginFrame();
    player.Feed(in, 1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).position, (Vec2{100, 360}));
    in.BeginFrame();
    player.Feed(in, 3);  // a skipped frame still delivers what was due
    // Half of 800 is 400; a quarter of 400 from the top is 300 from the bottom.
    EXPECT_EQ(in.GetTouch(0).position, (Vec2{400, 300}));
    in.BeginFrame();
    player.Feed(in, 4);
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    // The key's release is still waiting, one frame after its press.
    EXPECT_FALSE(player.finished());
    in.BeginFrame();
    player.Feed(in, 5);
    EXPECT_TRUE(in.GetKeyUp(Key::Escape));
    EXPECT_TRUE(player.finished());
}

TEST(ScriptedInputPlayer, AResizeReachesTheWindowBeforeTheSameFramesLaterEvents) {
    Result<InputScript> s =
        ParseInputScript("at 2 resize 400 800\nat 2 down 0 50% 50%\nat 3 resize 16384 1");
    ASSERT_TRUE(s.ok()) << s.error();
    Input in;
    in.SetScreen(800, 400, 160);
    std::vector<std::pair<int, int>> sizes;
    ScriptedInputPlayer player(std::move(s).value());
    // When a callback is passed, it has to tell Input the new size itself, as a window would.
    const ScriptedInputPlayer::ResizeWindow resize = [&](int w, int h) {
        sizes.emplace_back(w, h);
        in.SetScreen(w, h, in.dpi());
    };
    in.BeginFrame();
    player.Feed(in, 1, resize);
    EXPECT_TRUE(sizes.empty());
    in.BeginFrame();
    player.Feed(in, 2, resize);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], (std::pair{400, 800}));
    // The percentages read the new size.
    EXPECT_EQ(in.GetTouch(0).position, (Vec2{200, 400}));
    in.BeginFrame();
    player.Feed(in, 3, resize);
    // The largest and the smallest side that the parser accepts.
    EXPECT_EQ(sizes.back(), (std::pair{16384, 1}));
    // Without a window the Input service still learns the size.
    Input bare;
    ScriptedInputPlayer alone(ParseInputScript("at 0 resize 300 200").value());
    alone.Feed(bare, 0);
    EXPECT_EQ(bare.screenWidth(), 300);
    EXPECT_EQ(bare.screenHeight(), 200);
}

}  // namespace
}  // namespace engine
