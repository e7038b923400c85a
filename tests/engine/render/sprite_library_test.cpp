#include "engine/render/sprite_library.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/png.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SpriteLibraryTest : public ::testing::Test {
  protected:
    SpriteLibraryTest()
        : root_(fs::temp_directory_path() / ("pp-sprites-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        Image image;
        image.width = 2;
        image.height = 2;
        image.rgba.assign(16, 255);
        auto png = EncodePng(image);
        std::ofstream(root_ / "good.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
        std::ofstream(root_ / "cut.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), 20);
    }
    ~SpriteLibraryTest() override { fs::remove_all(root_); }

    fs::path root_;
};

struct LookupCase {
    const char* path;
    bool found;
    const char* logged;  // the warning that names the problem, or "" for none
};

TEST_F(SpriteLibraryTest, EachBadPictureIsLoggedOnceHoweverOftenItIsAskedFor) {
    const LookupCase cases[] = {
        {"good", true, ""},
        {"missing", false, "SpriteLibrary: no picture \"missing\""},
        {"cut", false, "Resources: cut.png:"},
    };
    Resources resources(root_);
    SpriteLibrary library(resources);
    for (const LookupCase& c : cases) {
        LogCapture log;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(library.Load(c.path) != nullptr, c.found) << c.path;
        library.ReleaseUnused();
        EXPECT_EQ(library.Load(c.path) != nullptr, c.found) << c.path;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.logged[0] ? 1 : 0) << c.path;
        if (c.logged[0]) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << c.path;
        }
    }
}

}  // namespace
}  // namespace engine
