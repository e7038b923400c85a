/*
 * Checks how a list of entries becomes candidate paths, and how the first existing folder among
 * them is chosen. The second test builds a real tree in the temporary folder, then removes folders
 * one by one so that the choice moves down the list until none is left.
 */
#include "engine/platform/content_location.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(ContentLocation, RelativeEntriesAreTakenFromTheProgramsFolder) {
    const auto c =
        ContentCandidates("/opt/pp/bin", {"../share/playpacks", "content", "", "/src/c"});
    // Four entries give three candidates, since the empty one is dropped. The ".." is folded away,
    // and the absolute entry ignores the program's folder.
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0], fs::path("/opt/pp/share/playpacks"));
    EXPECT_EQ(c[1], fs::path("/opt/pp/bin/content"));
    EXPECT_EQ(c[2], fs::path("/src/c"));
}

TEST(ContentLocation, TheFirstFolderThatExistsWins) {
    // The process id keeps test processes running at the same time out of each other's tree.
    const fs::path root = fs::temp_directory_path() / ("pp-content-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    fs::create_directories(root / "share/playpacks");
    fs::create_directories(root / "bin/content");
    // A plain file, so that "../file" exists and must still be passed over.
    std::ofstream(root / "file") << "x";
    const std::vector<std::string> entries = {"../missing", "../file", "../share/playpacks",
                                              "content"};
    EXPECT_EQ(FindContentDir(ContentCandidates(root / "bin", entries)),
              (root / "share/playpacks").lexically_normal());
    // A build tree has no share/ folder: the one beside the program is found.
    fs::remove_all(root / "share");
    EXPECT_EQ(FindContentDir(ContentCandidates(root / "bin", entries)),
              (root / "bin/content").lexically_normal());
    fs::remove_all(root / "bin/content");
    EXPECT_EQ(FindContentDir(ContentCandidates(root / "bin", entries)), std::nullopt);
    fs::remove_all(root);
}

}  // namespace
}  // namespace engine
