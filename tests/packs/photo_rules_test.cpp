/*
 * Checks the pure picture rules behind the photo import: turning upright, centred cropping,
 * scaling by area and laying transparency on white. Each test builds a tiny image whose pixels are
 * known and compares exact results, as no lossy file format is involved. Positions given from the
 * top are converted on the way in and out, because image rows count from the bottom.
 */
#include "packs/photo_rules.h"

#include <gtest/gtest.h>

namespace {

using engine::Rgba;
using photo::Orientation;

// A 3 x 2 picture whose pixels are all different: value = 10 * column + row from the top.
engine::Image Numbered() {
    // The top row holds 0, 10, 20 and the bottom row 1, 11, 21, so a value tells where its pixel
    // came from.
    engine::Image image = engine::MakeImage(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            engine::SetPixel(image, x, 1 - y, {std::uint8_t(10 * x + y), 0, 0, 255});
    return image;
}

// The stored value shown at (x, y from the top) of the upright picture.
int ShownAt(const engine::Image& image, int x, int yTop) {
    return engine::GetPixel(image, x, image.height - 1 - yTop)[0];
}

TEST(PhotoRules, TurnsEachCameraOrientationUpright) {
    // Where the stored top-left (0) and top-right (20) pixels end up, x and y from the top.
    struct Case {
        Orientation orientation;
        int width, height;
        int topLeftX, topLeftY, topRightX, topRightY;
    };
    // Two neighbouring corners are enough to tell all eight orientations apart. TurnedRight, for
    // example, makes the rows 1 0, 11 10 and 21 20 from the top, so 0 is at (1, 0) and 20 at (1,
    // 2).
    const Case cases[] = {
        {Orientation::AsStored, 3, 2, 0, 0, 2, 0},
        {Orientation::Mirrored, 3, 2, 2, 0, 0, 0},
        {Orientation::UpsideDown, 3, 2, 2, 1, 0, 1},
        {Orientation::MirroredUpsideDown, 3, 2, 0, 1, 2, 1},
        {Orientation::MirroredTurnedRight, 2, 3, 0, 0, 0, 2},
        {Orientation::TurnedRight, 2, 3, 1, 0, 1, 2},
        {Orientation::MirroredTurnedLeft, 2, 3, 1, 2, 1, 0},
        {Orientation::TurnedLeft, 2, 3, 0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        const engine::Image up = photo::Upright(Numbered(), c.orientation);
        const int tag = static_cast<int>(c.orientation);
        // The size must hold before pixels are read, as the expected corners lie inside the
        // picture only at that size.
        ASSERT_EQ(up.width, c.width) << tag;
        ASSERT_EQ(up.height, c.height) << tag;
        EXPECT_EQ(ShownAt(up, c.topLeftX, c.topLeftY), 0) << tag;
        EXPECT_EQ(ShownAt(up, c.topRightX, c.topRightY), 20) << tag;
    }
    // EXIF uses 1 to 8; the values on either side leave the picture as it is stored.
    EXPECT_EQ(photo::OrientationFromExif(0), Orientation::AsStored);
    EXPECT_EQ(photo::OrientationFromExif(9), Orientation::AsStored);
    EXPECT_EQ(photo::OrientationFromExif(6), Orientation::TurnedRight);
}

TEST(PhotoRules, CropsTheLargestCentredPartOfTheShape) {
    struct Case {
        int width, height;
        photo::PictureShape shape;
        photo::PixelRect crop;
    };
    // For 3000 x 4000 the 4:3 shape takes the full width and 3000 * 3 / 4 = 2250 rows, starting at
    // (4000 - 2250) / 2 = 875. A 1 x 1 picture still keeps one whole pixel, and a picture without
    // width gives an empty crop.
    const Case cases[] = {
        {4000, 3000, photo::kPuzzleShape, {0, 0, 4000, 3000}},
        {3000, 4000, photo::kPuzzleShape, {0, 875, 3000, 2250}},
        {1600, 900, photo::kPuzzleShape, {200, 0, 1200, 900}},
        {1600, 900, photo::kCardShape, {350, 0, 900, 900}},
        {1, 1, photo::kPuzzleShape, {0, 0, 1, 1}},
        {0, 10, photo::kPuzzleShape, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(photo::CentreCrop(c.width, c.height, c.shape), c.crop)
            << c.width << "x" << c.height;
}

TEST(PhotoRules, ScalingAveragesThePixelsEachOneCovers) {
    // A 4 x 4 checkerboard of black and white pixels over a red right column of 2 x 2 blocks.
    engine::Image image = engine::MakeImage(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t v = (x + y) % 2 ? 255 : 0;
            engine::SetPixel(image, x, y, x >= 2 ? Rgba{200, 0, 0, 255} : Rgba{v, v, v, 255});
        }
    const engine::Image half = photo::ScaleArea(image, {0, 0, 4, 4}, {2, 2});
    // This pixel covers two black and two white ones: 510 / 4 = 127.5, rounded up to 128.
    EXPECT_EQ(engine::GetPixel(half, 0, 0), (Rgba{128, 128, 128, 255}));
    EXPECT_EQ(engine::GetPixel(half, 1, 1), (Rgba{200, 0, 0, 255}));
    // Enlarging repeats the nearest pixel; a crop reads only its own part.
    const engine::Image grown = photo::ScaleArea(image, {2, 0, 2, 2}, {4, 4});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(engine::GetPixel(grown, x, y), (Rgba{200, 0, 0, 255}));
}

TEST(PhotoRules, TransparencyIsLaidOnWhite) {
    engine::Image image = engine::MakeImage(3, 1);
    engine::SetPixel(image, 0, 0, {0, 0, 0, 0});
    engine::SetPixel(image, 1, 0, {0, 0, 0, 128});
    engine::SetPixel(image, 2, 0, {10, 20, 30, 255});
    photo::FlattenOnWhite(image);
    EXPECT_EQ(engine::GetPixel(image, 0, 0), (Rgba{255, 255, 255, 255}));
    // Black at alpha 128 lets 127 of 255 parts of the white through. The result is opaque in every
    // case.
    EXPECT_EQ(engine::GetPixel(image, 1, 0), (Rgba{127, 127, 127, 255}));
    EXPECT_EQ(engine::GetPixel(image, 2, 0), (Rgba{10, 20, 30, 255}));
}

}  // namespace
