// A damaged content folder: the app falls back, says what is wrong once, and plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "run_helpers.h"

namespace {

namespace fs = std::filesystem;

int CountOf(const std::string& text, const std::string& needle) {
    int n = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

void Truncate(const fs::path& file, std::uintmax_t size) {
    std::error_code ec;
    fs::resize_file(file, size, ec);
    ASSERT_FALSE(ec) << file;
}

void Append(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << file;
}

TEST(BadContent, MissingAndBrokenFilesAreLoggedOnceAndTheAppPlaysOn) {
    TempDir dir("pp-bad-content");
    const fs::path content = dir.path() / "content";
    fs::copy(PLAYPACKS_CONTENT_DIR, content, fs::copy_options::recursive);
    // A pack icon on the home screen and a puzzle picture are gone.
    ASSERT_TRUE(fs::remove(content / "packs/natal/pack_icon.png"));
    ASSERT_TRUE(fs::remove(content / "packs/natal/game_puzzle_1.png"));
    // Another icon is cut off after its header.
    Truncate(content / "packs/verao/pack_icon.png", 60);
    // A dictionary row with an unterminated quote.
    Append(content / "strings.csv", "broken_key,\"never closed,x\n");
    // Only separators: no pack is disabled.
    std::ofstream(content / "disabled_packs.txt", std::ios::trunc) << " , \n,\n";

    const std::string data = (dir.path() / "data").string();
    auto r = RunPlaypacks("--monkey 1500 --seed 1 --width 342 --height 256 --content " +
                          content.string() + " --data-dir " + data);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("monkey: passed 1500 events"), std::string::npos) << r.output;
    // Each damaged file is named in the log exactly once, however often it is asked for.
    EXPECT_EQ(CountOf(r.output, "verao/pack_icon.png"), 1) << r.output;
    // The missing picture is shown as the fallback, and named once.
    EXPECT_EQ(CountOf(r.output, "natal/pack_icon"), 1) << r.output;
    EXPECT_LE(CountOf(r.output, "natal/game_puzzle_1'"), 1) << r.output;
    // The open quote is named once; the row it leaves short is named once as well.
    EXPECT_EQ(CountOf(r.output, "opens a quote that is never closed"), 1) << r.output;
    EXPECT_EQ(CountOf(r.output, "LanguageManager: dictionary line"), 2) << r.output;
}

}  // namespace
