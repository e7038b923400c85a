/*
 * Checks how resource names without extensions are mapped to files below a content folder, and
 * which names are refused. The fixture builds a small tree on disk, plus one file just outside it,
 * and the tests load, list and look up names against that tree. Failures come in two kinds that
 * the tests keep apart by capturing the log: a missing resource is silent, while an invalid name
 * or a broken picture leaves a warning.
 */
#include "engine/storage/resources.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/log.h"
#include "engine/storage/png.h"
#include "temp_dir.h"

namespace engine {
namespace {

using testing::WriteFile;

class ResourcesTest : public ::testing::Test {
  protected:
    // Runs after the members are built, so the Resources object is created before its content
    // folder exists and must find files written later.
    void SetUp() override {
        WriteFile(content / "strings.csv", "\xEF\xBB\xBFkey,en\nhello,Hello\n");
        // Same name as the csv, so loading "strings" shows which extension wins.
        WriteFile(content / "strings.txt", "shadowed by the csv");
        WriteFile(content / "disabled_packs.txt", "natal\n");
        WriteFile(content / "config.json", "{}");
        WriteFile(content / "plain", "no extension");
        WriteFile(content / "sounds/ui_click_1.ogg", "ogg bytes");
        WriteFile(content / "packs/natal/broken.png", "not a png");
        // Unequal sides and four different channel values, so swapped axes or channels would be
        // noticed.
        Image picture = MakeImage(2, 3);
        SetPixel(picture, 1, 0, {9, 8, 7, 6});
        ASSERT_TRUE(SavePngFile(content / "packs/natal/game_puzzle_1.png", picture));
        // A real file that "../secret" would reach through the .txt extension if such a name were
        // let through.
        WriteFile(dir / "secret.txt", "outside the content folder");
    }

    testing::TempDir dir;
    std::filesystem::path content = dir / "content";
    Resources resources{content};
};

TEST_F(ResourcesTest, AFolderListsItsOwnFilesOfOneExtensionInOrder) {
    WriteFile(content / "packs/natal/sub/deeper.png", "a folder's folder is not listed");
    // Listed names carry the folder and drop the extension, so they can be passed straight back to
    // the loaders. Listing doesn't decode anything: the broken picture is included.
    const std::vector<std::string> pictures = {"packs/natal/broken", "packs/natal/game_puzzle_1"};
    EXPECT_EQ(resources.List("packs/natal", ".png"), pictures);
    EXPECT_EQ(resources.List("sounds", ".ogg"), std::vector<std::string>{"sounds/ui_click_1"});
    EXPECT_TRUE(resources.List("sounds", ".png").empty());
    EXPECT_TRUE(resources.List("no_such_folder", ".png").empty());
    LogCapture log;
    // This path leads back to the content folder, where strings.csv exists, so an empty result can
    // only come from refusing the name.
    EXPECT_TRUE(resources.List("../content", ".csv").empty()) << "outside the content folder";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "invalid resource name"));
}

TEST_F(ResourcesTest, TextTriesCsvThenTxtThenJsonThenNoExtension) {
    EXPECT_EQ(resources.LoadText("strings"), "key,en\nhello,Hello\n");  // byte order mark gone
    EXPECT_EQ(resources.LoadText("disabled_packs"), "natal\n");
    EXPECT_EQ(resources.LoadText("config"), "{}");
    EXPECT_EQ(resources.LoadText("plain"), "no extension");
}

TEST_F(ResourcesTest, BytesImagesAndLookupByExtension) {
    // Extensions are tried in turn: there is no .wav for this sound, so the .ogg is found second.
    const std::array<std::string_view, 2> audio = {".wav", ".ogg"};
    const auto bytes = resources.LoadBytes("sounds/ui_click_1", audio);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "ogg bytes");
    EXPECT_TRUE(resources.Exists("sounds/ui_click_1", audio));
    EXPECT_FALSE(resources.Exists("sounds/ui_click_1", std::array<std::string_view, 1>{".wav"}));
    EXPECT_EQ(resources.Resolve("sounds/ui_click_1", ".ogg"), content / "sounds/ui_click_1.ogg");
    EXPECT_EQ(resources.Resolve("plain", ""), content / "plain");

    const auto image = resources.LoadImage("packs/natal/game_puzzle_1");
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(GetPixel(*image, 1, 0), (Rgba{9, 8, 7, 6}));

    LogCapture log;
    // The file exists but can't be decoded, which is worth a warning, unlike a missing file.
    EXPECT_FALSE(resources.LoadImage("packs/natal/broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "packs/natal/broken"));
}

TEST_F(ResourcesTest, MissingResourcesAreNoneWithoutAnyLog) {
    LogCapture log;
    EXPECT_FALSE(resources.LoadText("absent"));
    EXPECT_FALSE(resources.LoadText("packs"));  // a folder is not a resource
    EXPECT_FALSE(resources.LoadImage("packs/natal/game_puzzle_9"));
    EXPECT_FALSE(resources.Resolve("strings", ".png"));
    EXPECT_FALSE(resources.Exists("packs/amigos/icon", std::array<std::string_view, 1>{".png"}));
    EXPECT_TRUE(log.lines().empty());
    // A missing content folder also gives no result instead of an exception.
    EXPECT_FALSE(Resources(dir / "no-such-folder").LoadText("strings"));
}

TEST_F(ResourcesTest, RejectsNamesThatCouldLeaveTheContentFolder) {
    // Covers empty names, absolute paths, "." and ".." steps, empty steps from doubled or trailing
    // slashes, backslashes and an embedded NUL. The last entry needs its length of 12, or the view
    // would end at the NUL and become the valid name "strings".
    const std::string_view rejected[] = {
        "",
        "/etc/passwd",
        "../secret",
        "packs/../../secret",
        "packs/./natal/game_puzzle_1",
        ".",
        "packs//natal/game_puzzle_1",
        "strings/",
        "packs\\natal\\game_puzzle_1",
        std::string_view("strings\0.csv", 12),
    };
    for (const auto name : rejected) {
        LogCapture log;
        EXPECT_FALSE(resources.LoadText(name)) << name;
        EXPECT_FALSE(resources.Resolve(name, ".png")) << name;
        // One warning from each of the two calls: LoadText has several extensions to try but must
        // report a bad name once.
        EXPECT_EQ(log.Count(LogLevel::Warning), 2) << name;
    }
    LogCapture log;
    // The name is valid here; the extension is checked too, since it is joined to the name and
    // could bring in path steps of its own.
    EXPECT_FALSE(resources.Resolve("strings", "/../secret.txt"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "extension"));
}

}  // namespace
}  // namespace engine
