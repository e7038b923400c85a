/*
 * Checks the PNG encoder and decoder against each other and against libpng used directly. Images
 * in memory hold their bottom row first while files hold the top row first, so several checks
 * depend on which row is meant. Random pictures make the round trip through EncodePng and
 * DecodePng, while recipes are written by MakePng and then only decoded. Broken input, from cut
 * files to headers with excessive sizes, must come back as a failed result and not as a picture.
 */
#include "engine/storage/png.h"

#include <gtest/gtest.h>

#include <random>

#include "png_maker.h"
#include "temp_dir.h"

namespace engine {
namespace {

using testing::MakeHeaderOnlyPng;
using testing::MakePng;
using testing::PngRecipe;

// The rows are packed file bytes, top row first. There must be `height` of them by the time
// MakePng runs, because libpng reads that many row pointers; a caller may pass none here and add
// them afterwards.
PngRecipe Recipe(int width, int height, int color_type, int bit_depth,
                 std::vector<std::vector<std::uint8_t>> rows) {
    PngRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.color_type = color_type;
    recipe.bit_depth = bit_depth;
    recipe.rows = std::move(rows);
    return recipe;
}

// `alpha` may be shorter than the palette, and colors past its end stay opaque: with {0, 77} for
// three colors, the third decodes with alpha 255.
PngRecipe WithPalette(PngRecipe recipe, std::vector<png_color> palette,
                      std::vector<std::uint8_t> alpha) {
    recipe.palette = std::move(palette);
    recipe.palette_alpha = std::move(alpha);
    return recipe;
}

// The same seed gives the same bytes on each run, so a failure can be repeated. Each byte is the
// low 8 bits of one draw.
Image RandomImage(int width, int height, unsigned seed) {
    Image image = MakeImage(width, height);
    std::mt19937 rng(seed);
    for (auto& b : image.rgba) b = static_cast<std::uint8_t>(rng());
    // Fully transparent pixels keep their color too.
    if (!image.rgba.empty()) image.rgba[3] = 0;
    return image;
}

// Reads a PNG with libpng's own simplified reader: an independent view of what was written.
std::vector<std::uint8_t> ReadUprightWithLibpng(const std::vector<std::uint8_t>& png, int& w,
                                                int& h) {
    // libpng wants this struct zeroed and its version set before the first call. On failure the
    // result is empty and w and h keep their old values.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    // Has to come before PNG_IMAGE_SIZE, which works out the buffer size from the format: 4 bytes
    // per pixel for RGBA.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows with the top one first.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    w = int(image.width);
    h = int(image.height);
    return pixels;
}

TEST(Png, RoundTripsOddSizesWithAlpha) {
    // Only the first size is square, so a mix-up of width and height would show in the other four.
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 5}, {17, 1}, {1, 13}, {33, 7}};
    unsigned seed = 1;
    for (const auto& [w, h] : sizes) {
        const Image original = RandomImage(w, h, seed++);
        const auto png = EncodePng(original);
        ASSERT_TRUE(png) << png.error();
        const auto decoded = DecodePng(*png);
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_EQ(decoded->width, w);
        EXPECT_EQ(decoded->height, h);
        EXPECT_EQ(decoded->rgba, original.rgba) << w << "x" << h;
    }
}

TEST(Png, FilesHoldThePictureUprightWhileBuffersAreBottomUp) {
    // Bottom row red, top row blue, as a painting buffer keeps them.
    Image image = MakeImage(3, 2);
    for (int x = 0; x < 3; ++x) {
        SetPixel(image, x, 0, {255, 0, 0, 255});
        SetPixel(image, x, 1, {0, 0, 255, 128});
    }
    const auto png = EncodePng(image);
    ASSERT_TRUE(png);
    int w = 0, h = 0;
    const auto upright = ReadUprightWithLibpng(*png, w, h);
    ASSERT_EQ(upright.size(), 3u * 2u * 4u);
    // Of the 24 bytes, the first four are the top-left pixel and the last four the bottom-right
    // one, so a vertical flip fails both checks.
    EXPECT_EQ(std::vector<std::uint8_t>(upright.begin(), upright.begin() + 4),
              (std::vector<std::uint8_t>{0, 0, 255, 128}));  // the file's first row is the top
    EXPECT_EQ(std::vector<std::uint8_t>(upright.end() - 4, upright.end()),
              (std::vector<std::uint8_t>{255, 0, 0, 255}));

    // A file whose top row is green and bottom row white decodes with white as row 0.
    const auto decoded = DecodePng(MakePng(
        Recipe(2, 2, PNG_COLOR_TYPE_RGBA, 8,
               {{0, 255, 0, 255, 0, 255, 0, 255}, {255, 255, 255, 10, 255, 255, 255, 10}})));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(GetPixel(*decoded, 1, 0), (Rgba{255, 255, 255, 10}));
    EXPECT_EQ(GetPixel(*decoded, 0, 1), (Rgba{0, 255, 0, 255}));
}

// One input format and its expected pixels. The length of top_row also serves as the expected
// width, so it must list the whole row.
struct FormatCase {
    const char* name;
    PngRecipe recipe;
    std::vector<Rgba> top_row;  // expected RGBA of the file's first row, left to right
};

TEST(Png, ExpandsEveryColorTypeAndBitDepthToRgba8) {
    const std::vector<png_color> palette = {{10, 20, 30}, {200, 100, 50}, {1, 2, 3}};
    // Below 8 bits the leftmost pixel sits in the highest bits: 0b10100000 at 1 bit reads 1, 0, 1
    // and then padding, and 0b00011000 at 2 bits picks palette entries 0, 1, 2. A 16-bit sample of
    // 0x80, 0x00 is 32768 of 65535, which becomes 128.
    const FormatCase cases[] = {
        {"grey 8",
         Recipe(2, 1, PNG_COLOR_TYPE_GRAY, 8, {{0, 200}}),
         {{0, 0, 0, 255}, {200, 200, 200, 255}}},
        {"grey 1",
         Recipe(3, 1, PNG_COLOR_TYPE_GRAY, 1, {{0b10100000}}),
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"grey alpha 8", Recipe(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{90, 7}}), {{90, 90, 90, 7}}},
        {"rgb 8", Recipe(1, 1, PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3}}), {{1, 2, 3, 255}}},
        {"rgb 16",
         Recipe(1, 1, PNG_COLOR_TYPE_RGB, 16, {{0xff, 0xff, 0x80, 0x00, 0x00, 0x00}}),
         {{255, 128, 0, 255}}},
        {"rgba 16",
         Recipe(1, 1, PNG_COLOR_TYPE_RGBA, 16, {{0, 0, 0xff, 0xff, 0, 0, 0x80, 0x00}}),
         {{0, 255, 0, 128}}},
        {"palette 2 with tRNS",
         WithPalette(Recipe(3, 1, PNG_COLOR_TYPE_PALETTE, 2, {{0b00011000}}), palette, {0, 77}),
         {{10, 20, 30, 0}, {200, 100, 50, 77}, {1, 2, 3, 255}}},
    };
    for (const auto& c : cases) {
        const auto bytes = MakePng(c.recipe);
        // MakePng returns nothing when libpng refuses a recipe, so a bad table entry stops here
        // and is not mistaken for a decoder failure.
        ASSERT_FALSE(bytes.empty()) << c.name;
        const auto image = DecodePng(bytes);
        ASSERT_TRUE(image) << c.name << ": " << image.error();
        ASSERT_EQ(image->width, int(c.top_row.size())) << c.name;
        // Row height - 1 of the buffer is the file's first row. The recipes above are one row
        // high, so that is row 0.
        for (int x = 0; x < image->width; ++x)
            EXPECT_EQ(GetPixel(*image, x, image->height - 1), c.top_row[std::size_t(x)])
                << c.name << " x=" << x;
    }
}

TEST(Png, DecodesInterlacedImages) {
    // Adam7 works in blocks of 8 by 8 pixels, so 9 by 6 spans two blocks across and fills neither
    // dimension evenly.
    const Image original = RandomImage(9, 6, 42);
    PngRecipe recipe = Recipe(9, 6, PNG_COLOR_TYPE_RGBA, 8, {});
    recipe.interlaced = true;
    for (int y = 5; y >= 0; --y) {  // file rows top first = buffer rows from the last
        const auto* row = original.rgba.data() + std::size_t(y) * 9 * 4;
        // Copies 36 bytes; for y = 5 they start at byte 180. Full rows are enough, as
        // png_write_image splits them into the interlace passes itself.
        recipe.rows.emplace_back(row, row + 9 * 4);
    }
    const auto decoded = DecodePng(MakePng(recipe));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST(Png, RejectsGarbageAndEveryTruncation) {
    const std::vector<std::uint8_t> garbage[] = {
        {},
        {0x89, 'P', 'N'},
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'},
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        std::vector<std::uint8_t>(100, 0xab),
    };
    for (const auto& bytes : garbage) EXPECT_FALSE(DecodePng(bytes)) << bytes.size();

    const auto png = EncodePng(RandomImage(6, 4, 7));
    ASSERT_TRUE(png);
    // Stops one short of the full size. The longest prefix lacks just the last byte of the closing
    // chunk, and even that must be refused.
    for (std::size_t n = 0; n < png->size(); ++n)
        EXPECT_FALSE(DecodePng(std::span(png->data(), n))) << "prefix of " << n << " bytes";

    // A flipped byte inside the image data breaks the chunk checksum.
    auto damaged = *png;
    // A closing IEND chunk takes 12 bytes and the checksum of the chunk before it 4, so 20 from
    // the end lies just ahead of that checksum.
    damaged[damaged.size() - 20] ^= 0x5a;
    EXPECT_FALSE(DecodePng(damaged));
}

TEST(Png, RejectsHeadersClaimingHugeOrEmptyPictures) {
    // 20000 and 16385 are too long on one side, while 16384 by 16384 fails by its product of
    // 268435456 pixels.
    const std::pair<std::uint32_t, std::uint32_t> sizes[] = {
        {20000, 1}, {1, 16385}, {16384, 16384}, {0, 5}, {0x7fffffff, 0x7fffffff}};
    for (const auto& [w, h] : sizes) {
        const auto result = DecodePng(MakeHeaderOnlyPng(w, h));
        EXPECT_FALSE(result) << w << "x" << h;
    }
    // Within the side limit but beyond the pixel limit: refused before any pixel is allocated.
    const auto huge = DecodePng(MakeHeaderOnlyPng(16384, 16384));
    ASSERT_FALSE(huge);
    // A header-only file cannot decode at any size, so only the message tells a refused size from
    // missing data.
    EXPECT_NE(huge.error().find("out of range"), std::string::npos) << huge.error();
    // The same header at a modest size gets past the checks and fails only for missing data.
    const auto small = DecodePng(MakeHeaderOnlyPng(4, 4));
    ASSERT_FALSE(small);
    EXPECT_NE(small.error().find("data"), std::string::npos) << small.error();
}

TEST(Png, EncodeRejectsBuffersOfTheWrongSize) {
    Image image = MakeImage(4, 3);
    // 4 by 3 pixels need 48 bytes; this leaves 47.
    image.rgba.pop_back();
    EXPECT_FALSE(EncodePng(image));
    EXPECT_FALSE(EncodePng(Image{}));
    EXPECT_FALSE(EncodePng(Image{-1, 2, {}}));
    // The buffer length is right for this width, leaving the side limit as the reason to refuse.
    EXPECT_FALSE(EncodePng(
        Image{kMaxPngDimension + 1, 1, std::vector<std::uint8_t>((kMaxPngDimension + 1) * 4)}));
}

TEST(Png, FileHelpersRoundTripAndReportMissingFiles) {
    testing::TempDir dir;
    const Image image = RandomImage(5, 3, 9);
    // The test does not create the folder `out`, so saving has to.
    ASSERT_TRUE(SavePngFile(dir / "out/picture.png", image));
    const auto loaded = LoadPngFile(dir / "out/picture.png");
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ(loaded->rgba, image.rgba);
    EXPECT_FALSE(LoadPngFile(dir / "absent.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out/picture.png.tmp"));
}

}  // namespace
}  // namespace engine
