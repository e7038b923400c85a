/*
 * Checks the way from the bytes of a photo to the pictures the games show. JPEGs are made in
 * memory with four coloured quarters, decoded upright, cut to the puzzle and card shapes, and then
 * probed for the colour expected near each corner. Other tests cover scaling on decode, the
 * reasons given for refused files, and transparency in a PNG.
 */
#include "packs/photo_import.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/storage/png.h"
#include "packs/photo_rules.h"
#include "tests/engine/storage/temp_dir.h"
#include "tests/support/jpeg_maker.h"

namespace {

using engine::Rgba;
using Rgb = std::array<std::uint8_t, 3>;

// Any two of these differ by at least 190 in some channel, far beyond the tolerance in ShowsAt, so
// one quarter cannot pass for another.
constexpr Rgb kRed{230, 30, 30}, kGreen{30, 200, 30}, kBlue{30, 30, 230}, kYellow{230, 220, 30};

// A landscape photo in four coloured quarters, as the file stores it (rows from the top).
photo_testing::JpegRecipe Quarters(int width, int height, int orientation) {
    photo_testing::JpegRecipe r{width, height};
    r.exifOrientation = orientation;
    // The sizes are captured by value because the recipe is used after this function has returned.
    r.color = [width, height](int x, int y) {
        const bool right = x >= width / 2, bottom = y >= height / 2;
        return bottom ? (right ? kYellow : kBlue) : (right ? kGreen : kRed);
    };
    return r;
}

// The colour at (x, y from the top) is near `want`.
bool ShowsAt(const engine::Image& image, int x, int yTop, Rgb want) {
    // Image rows count from the bottom: in a picture 768 high, row 100 from the top is row 667.
    const Rgba p = engine::GetPixel(image, x, image.height - 1 - yTop);
    // JPEG is lossy, so each colour channel may be off by up to 16; alpha must be exactly 255.
    for (int c = 0; c < 3; ++c)
        if (std::abs(int(p[c]) - int(want[c])) > 16) return false;
    return p[3] == 255;
}

TEST(PhotoImport, ARotatedCameraPhotoBecomesAnUprightPuzzlePicture) {
    // Stored lying on its side: turned right, the left column becomes the top row.
    const auto bytes = photo_testing::MakeJpeg(Quarters(1600, 1200, 6));
    const auto upright = photo::DecodePhoto(bytes);
    ASSERT_TRUE(upright) << upright.error();
    EXPECT_EQ(upright->width, 1200);
    EXPECT_EQ(upright->height, 1600);
    // The 1200 x 1600 picture is cropped to 1200 x 900 from row 350. The colour border at row 800
    // is then in the middle, so points 100 pixels in from each edge (924 = 1024 - 100, 668 = 768 -
    // 100) lie well inside a quarter.
    const engine::Image puzzle = photo::FitToShape(*upright, photo::kPuzzleShape);
    ASSERT_EQ(puzzle.width, photo::kPuzzleShape.width);
    ASSERT_EQ(puzzle.height, photo::kPuzzleShape.height);
    EXPECT_TRUE(ShowsAt(puzzle, 100, 100, kBlue));
    EXPECT_TRUE(ShowsAt(puzzle, 924, 100, kRed));
    EXPECT_TRUE(ShowsAt(puzzle, 100, 668, kYellow));
    EXPECT_TRUE(ShowsAt(puzzle, 924, 668, kGreen));
    const engine::Image card = photo::FitToShape(*upright, photo::kCardShape);
    EXPECT_EQ(card.width, photo::kCardShape.width);
    EXPECT_TRUE(ShowsAt(card, 50, 50, kBlue));
    EXPECT_TRUE(ShowsAt(card, 334, 334, kGreen));
}

TEST(PhotoImport, ALargePhotoIsScaledDownOnDecodeButStaysLargerThanThePictures) {
    const auto upright = photo::DecodePhoto(photo_testing::MakeJpeg(Quarters(4096, 3072, 1)));
    ASSERT_TRUE(upright) << upright.error();
    // Half the stored width; at the same ratio the height is 1536, twice that of the puzzle
    // picture.
    EXPECT_EQ(upright->width, 2048);
    EXPECT_GE(upright->height, photo::kPuzzleShape.height);
}

TEST(PhotoImport, RefusesFilesThatCannotBeUsedWithTheReason) {
    engine::testing::TempDir dir;
    const auto good = photo_testing::MakeJpeg(Quarters(640, 480, 1));
    auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        const auto file = dir / name;
        engine::testing::WriteFile(file, std::string(bytes.begin(), bytes.end()));
        return file;
    };
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    // The files are written while this table is built, so they exist before the loop starts. The
    // cut and the huge one both come from the good 640 x 480 photo, so only the change made to it
    // can be the cause of the refusal.
    const Case cases[] = {
        {write("one_pixel.jpg", photo_testing::MakeJpeg(Quarters(1, 1, 1))), "too small"},
        {write("cut_short.jpg", {good.begin(), good.begin() + good.size() / 2}), "damaged"},
        {write("huge.jpg", photo_testing::WithClaimedSize(good, 12000, 9000)), "too large"},
        {write("notes.txt", {'h', 'i'}), "not a JPEG or PNG"},
        {dir / "missing.jpg", ""},
    };
    for (const Case& c : cases) {
        const auto photo = photo::LoadPhoto(c.file);
        ASSERT_FALSE(photo) << c.file;
        EXPECT_NE(photo.error().find(c.reason), std::string::npos)
            << c.file << ": " << photo.error();
    }
}

TEST(PhotoImport, APngWithTransparencyIsUsedOnWhite) {
    engine::Image image = engine::MakeImage(200, 150);
    engine::SetPixel(image, 0, 0, {255, 0, 0, 255});
    const auto png = engine::EncodePng(image);
    ASSERT_TRUE(png);
    const auto photo = photo::DecodePhoto(*png);
    ASSERT_TRUE(photo) << photo.error();
    // PNG keeps exact values, so no tolerance is needed here. Only the corner was painted; pixel
    // (100, 100) is as MakeImage left it and must come back opaque white.
    EXPECT_EQ(engine::GetPixel(*photo, 0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(engine::GetPixel(*photo, 100, 100), (Rgba{255, 255, 255, 255}));
}

}  // namespace
