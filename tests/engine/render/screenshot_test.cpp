/*
 * Saves a small picture as a PNG and decodes it again to compare the pixels, then checks that an
 * empty one is refused with a single logged error.
 */
#include "engine/render/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/png.h"

namespace engine {
namespace {

TEST(ScreenshotTest, WritesAPngThatDecodesToTheSamePixels) {
    Image image = MakeImage(3, 2);
    SetPixel(image, 0, 0, {255, 0, 0, 255});  // bottom-left
    // Opposite corners differ in colour and alpha, so a flip on one side only or a lost alpha
    // would show.
    SetPixel(image, 2, 1, {0, 0, 255, 128});  // top-right
    const auto path = std::filesystem::temp_directory_path() / "render_screenshot_test.png";
    ASSERT_TRUE(SaveScreenshotPng(image, path));
    auto back = LoadPngFile(path);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->rgba, image.rgba);
    std::filesystem::remove(path);
}

TEST(ScreenshotTest, AnEmptyFrameIsRefusedWithAnError) {
    LogCapture log;
    EXPECT_FALSE(SaveScreenshotPng(Image{}, std::filesystem::temp_directory_path() / "x.png"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
