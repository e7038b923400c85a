/*
 * Feeds generated JPEGs to the decoder and the EXIF reader. Pictures come from a recipe with known
 * colors and size, so the tests can check row order, scaling and orientation against values they
 * chose themselves, and damaged inputs are made by altering a good file's bytes. The two functions
 * fail differently: decoding returns an error text with the reason, while reading the orientation
 * falls back to 1.
 */
#include "engine/storage/jpeg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/jpeg_maker.h"

namespace {

using photo_testing::JpegRecipe;
using photo_testing::MakeJpeg;

// Top half red, bottom half blue, as the file stores rows (top first).
JpegRecipe RedOverBlue(int width, int height) {
    JpegRecipe r{width, height};
    // The height is captured by value because the recipe, and this function with it, outlives the
    // call.
    r.color = [height](int, int y) {
        return y < height / 2 ? std::array<std::uint8_t, 3>{230, 20, 20}
                              : std::array<std::uint8_t, 3>{20, 20, 230};
    };
    return r;
}

// JPEG is lossy, so each channel may be off by up to 12. Red and blue here differ by 210 in two
// channels, so swapped halves still fail.
bool Near(engine::Rgba pixel, engine::Rgba want) {
    for (int c = 0; c < 4; ++c)
        if (std::abs(int(pixel[c]) - int(want[c])) > 12) return false;
    return true;
}

TEST(Jpeg, DecodesToRgbaWithTheBottomRowFirst) {
    for (bool progressive : {false, true}) {
        JpegRecipe recipe = RedOverBlue(64, 48);
        recipe.progressive = progressive;
        const auto image = engine::DecodeJpeg(MakeJpeg(recipe));
        ASSERT_TRUE(image) << image.error();
        EXPECT_EQ(image->width, 64);
        EXPECT_EQ(image->height, 48);
        // Image rows count from the bottom: of 48 rows, y = 40 is the file's row 7, in the red
        // half, and y = 5 is its row 42, in the blue half.
        EXPECT_TRUE(Near(engine::GetPixel(*image, 10, 40), {230, 20, 20, 255}));  // top
        EXPECT_TRUE(Near(engine::GetPixel(*image, 10, 5), {20, 20, 230, 255}));   // bottom
    }
}

TEST(Jpeg, ScalesALargePictureDownWhileItsShorterSideStaysLongEnough) {
    const auto bytes = MakeJpeg(RedOverBlue(2048, 1600));
    struct Case {
        int keep, width, height;
    };
    // The shorter side, 1600, may be halved while it stays at least `keep`. For 512, half gives
    // 800 and a quarter would give 400, so it stops at half. For 200, an eighth gives exactly 200,
    // which is still enough. For 1000, half is already too short, and 0 asks for no scaling.
    for (const Case c :
         {Case{0, 2048, 1600}, Case{512, 1024, 800}, Case{200, 256, 200}, Case{1000, 2048, 1600}}) {
        const auto image = engine::DecodeJpeg(bytes, c.keep);
        ASSERT_TRUE(image) << image.error();
        EXPECT_EQ(image->width, c.width) << c.keep;
        EXPECT_EQ(image->height, c.height) << c.keep;
    }
}

TEST(Jpeg, RefusesDamagedAndOversizedFilesWithTheReason) {
    const auto good = MakeJpeg(RedOverBlue(256, 192));
    // Keeps the first 60 percent, so the file starts as a proper JPEG and then simply ends.
    const std::vector<std::uint8_t> cutShort(good.begin(), good.begin() + good.size() * 6 / 10);
    std::vector<std::uint8_t> scrambled = good;
    // Starts halfway in, to leave the headers alone, and spares the last two bytes, where the end
    // marker sits. The damage therefore lies inside a file that still has its start and its end.
    for (std::size_t i = scrambled.size() / 2; i < scrambled.size() - 2; i += 7)
        scrambled[i] ^= 0x5A;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "not a JPEG"},
        {"a PNG", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, "not a JPEG"},
        {"header only", {good.begin(), good.begin() + 20}, "JPEG"},
        {"cut short", cutShort, "damaged"},
        {"scrambled data", scrambled, "JPEG"},
        {"100 megapixels claimed", photo_testing::WithClaimedSize(good, 10000, 10000), "too large"},
    };
    for (const Case& c : cases) {
        const auto image = engine::DecodeJpeg(c.bytes, 128);
        ASSERT_FALSE(image) << c.name;
        // Looks for a part of the message, since the rest of the wording may vary with the kind of
        // damage.
        EXPECT_NE(image.error().find(c.reason), std::string::npos)
            << c.name << ": " << image.error();
    }
}

TEST(Jpeg, ReadsTheCameraOrientationFromTheExifBlock) {
    for (int orientation = 1; orientation <= 8; ++orientation) {
        JpegRecipe recipe{16, 16};
        recipe.exifOrientation = orientation;
        EXPECT_EQ(engine::ReadExifOrientation(MakeJpeg(recipe)), orientation);
    }
    EXPECT_EQ(engine::ReadExifOrientation(MakeJpeg(JpegRecipe{16, 16})), 1);  // no EXIF block
    EXPECT_EQ(engine::ReadExifOrientation(std::vector<std::uint8_t>{}), 1);
}

TEST(Jpeg, ReadsBigEndianExifAndIgnoresMalformedBlocks) {
    const std::vector<std::uint8_t> head = {0xFF, 0xD8};
    auto withApp1 = [&](std::vector<std::uint8_t> body) {
        std::vector<std::uint8_t> file = head;
        // A JPEG segment's length counts its own two bytes but not the marker before them.
        const std::size_t length = body.size() + 2;
        file.insert(file.end(), {0xFF, 0xE1, std::uint8_t(length >> 8), std::uint8_t(length)});
        file.insert(file.end(), body.begin(), body.end());
        file.insert(file.end(), {0xFF, 0xD9});
        return file;
    };
    // After the Exif prefix: MM for big-endian, 42, and 8 as the directory's offset. The directory
    // has one entry, tag 0x0112, type 3 (a 16-bit number), count 1, value 6. The value sits in the
    // first two bytes of its four-byte field, so a reader taking all four as one number would go
    // wrong.
    const std::vector<std::uint8_t> bigEndian = {'E', 'x', 'i', 'f', 0, 0,    'M',  'M', 0, 42, 0,
                                                 0,   0,   8,   0,   1, 0x01, 0x12, 0,   3, 0,  0,
                                                 0,   1,   0,   6,   0, 0,    0,    0,   0, 0};
    EXPECT_EQ(engine::ReadExifOrientation(withApp1(bigEndian)), 6);
    auto pastTheEnd = photo_testing::ExifWithOrientation(6);
    pastTheEnd[10] = 200;  // directory offset beyond the block
    auto outOfRange = photo_testing::ExifWithOrientation(9);
    auto truncated = photo_testing::ExifWithOrientation(6);
    // Six bytes of prefix, eight of header and two of entry count leave four bytes of a
    // twelve-byte entry, so the cut falls before the value.
    truncated.resize(20);
    for (const auto& body : {pastTheEnd, outOfRange, truncated})
        EXPECT_EQ(engine::ReadExifOrientation(withApp1(body)), 1);
    // A segment length running past the file's end.
    EXPECT_EQ(engine::ReadExifOrientation(
                  std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xE1, 0xFF, 0xFF, 'E', 'x'}),
              1);
}

}  // namespace
