// The pure pixel work: mask, unpainted picture, line art, the span fill, byte order, save keys
// and the stamp text.
#include "games/paint/paint_pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/paint_save.h"

namespace {

// A picture drawn from rows of characters, top row first: '#' outline (alpha 100), '.' fillable
// (alpha 255), ' ' transparent.
engine::Image Picture(const std::vector<std::string>& rows) {
    const int h = int(rows.size()), w = int(rows[0].size());
    engine::Image im = engine::MakeImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The strings start at the top while image row 0 is the bottom, so y = 0 reads the
            // last string.
            const char c = rows[std::size_t(h - 1 - y)][std::size_t(x)];
            const std::uint8_t a = c == '#' ? 100 : c == '.' ? 255 : 0;
            engine::SetPixel(im, x, y, {255, 255, 255, a});
        }
    return im;
}

// A picture with its mask and a page to paint on. The member order matters: mask and pixels are
// built from picture, so picture must be declared first. The filler is kept between fills, so a
// test can also check that its reused state does no harm.
struct Painted {
    engine::Image picture;
    std::vector<std::uint8_t> mask, pixels;
    paint::SpanFiller filler;
    explicit Painted(const std::vector<std::string>& rows)
        : picture(Picture(rows)),
          mask(paint::BuildMask(picture)),
          pixels(paint::UnpaintedPixels(picture)) {}
    // Passes on the rows the fill changed. The range is empty when nothing was filled.
    paint::RowRange Fill(int x, int y, engine::Rgba c) {
        return filler.Fill(pixels, mask, picture.width, picture.height, x, y, c);
    }
    engine::Rgba At(int x, int y) const {
        return engine::GetPixel({picture.width, picture.height, pixels}, x, y);
    }
    // Counts exact matches, alpha included, so a half-transparent red is not counted as kRed.
    int Count(engine::Rgba c) const {
        int n = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) n += At(x, y) == c;
        return n;
    }
};

constexpr engine::Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Two rooms; the right one has three arms that meet only near the bottom, so the fill must
// turn back up (spans spawned in both directions).
const std::vector<std::string> kRooms = {
    "###########", "#...#.#.#.#", "#...#.#.#.#", "#...#.#...#", "#...#.....#", "###########",
};

}  // namespace

TEST(PaintPixels, MaskAndUnpaintedPictureFollowAlphaAboveFortyPercent) {
    engine::Image im = engine::MakeImage(4, 1);
    // Forty percent of 255 is 102, and a pixel must be above that: 102 is still outline and 103 is
    // fillable.
    const std::uint8_t alphas[] = {0, 102, 103, 255};
    for (int x = 0; x < 4; ++x) engine::SetPixel(im, x, 0, {9, 9, 9, alphas[x]});
    EXPECT_EQ(paint::BuildMask(im), (std::vector<std::uint8_t>{0, 0, 1, 1}));
    // The picture's own colour, 9, is dropped. Pixels up to the threshold turn black and the rest
    // white, and each keeps its alpha: 102 gives 0, 0, 0, 102 and 103 gives 255, 255, 255, 103.
    EXPECT_EQ(paint::UnpaintedPixels(im),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 102, 255, 255, 255, 103, 255, 255,
                                         255, 255}));
}

TEST(PaintPixels, LineArtCoversOutlinesAndSoftEdgesOnly) {
    engine::Image im = engine::MakeImage(3, 1);
    engine::SetPixel(im, 0, 0, {0, 0, 0, 100});  // outline
    engine::SetPixel(im, 1, 0, {0, 0, 0, 180});  // soft edge, fillable
    engine::SetPixel(im, 2, 0, {0, 0, 0, 255});  // inside
    // The line colour replaces the picture's colour, and coverage falls as alpha rises: 100 is
    // fully covered, 180 partly and 255 not at all. The partly covered edge hides the seam between
    // fill and outline.
    const engine::Image lines = paint::LineArt(im, {10, 20, 30, 255});
    EXPECT_EQ(engine::GetPixel(lines, 0, 0), (engine::Rgba{10, 20, 30, 255}));
    EXPECT_GT(engine::GetPixel(lines, 1, 0)[3], 0);
    EXPECT_LT(engine::GetPixel(lines, 1, 0)[3], 255);
    EXPECT_EQ(engine::GetPixel(lines, 2, 0)[3], 0);
}

TEST(PaintPixels, FillStaysInItsRoomAndTurnsCorners) {
    Painted p(kRooms);
    const paint::RowRange rows = p.Fill(5, 4, kRed);  // top of the left arm
    // From the top down, y = 4 and y = 3 have three open pixels each, y = 2 has four and y = 1 has
    // five, 15 together. The left arm at x = 5 joins the others only at y = 1.
    EXPECT_EQ(p.Count(kRed), 3 + 3 + 4 + 5);          // the arms and the rows joining them
    EXPECT_EQ(p.At(9, 4), kRed);                      // the far arm, reached round the bottom
    EXPECT_EQ(p.At(2, 2), (engine::Rgba{255, 255, 255, 255}));  // the other room untouched
    EXPECT_EQ(p.At(4, 2), (engine::Rgba{0, 0, 0, 100}));        // outlines untouched
    // The range covers the rows really changed, not just the row that was touched. Both ends are
    // included.
    EXPECT_EQ(rows.first, 1);
    EXPECT_EQ(rows.last, 4);
}

TEST(PaintPixels, PaintedRoomFillsAgainAndOutlinesColorNothing) {
    Painted p(kRooms);
    p.Fill(1, 1, kRed);
    p.Fill(2, 3, kBlue);  // same room, now red: joins by mask state, not color
    EXPECT_EQ(p.Count(kRed), 0);
    // The left room is 3 pixels wide and 4 high, so 12 blue pixels mean that no red one was left
    // behind.
    EXPECT_EQ(p.Count(kBlue), 12);
    // The first two points are outlines. The last two lie just outside the picture, which is 11
    // wide, so x = 11 must be refused and not read from the next row.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{4, 2}, std::pair{-1, 2}, std::pair{11, 1}})
        EXPECT_TRUE(p.Fill(x, y, kRed).empty()) << x << "," << y;
    EXPECT_EQ(p.Count(kRed), 0);
}

TEST(PaintPixels, ManyFillsReuseTheBufferAcrossStampWraps) {
    Painted p(kRooms);
    // 600 fills pass 256 twice, so visited marks kept in a byte would come round to old values.
    // The start point moves over x 1 to 3 and y 1 to 4, which stays inside the left room.
    for (int i = 0; i < 600; ++i) {
        const std::uint8_t v = std::uint8_t(i);
        ASSERT_FALSE(p.Fill(1 + i % 3, 1 + i % 4, {v, 0, 0, 255}).empty()) << i;
    }
    EXPECT_EQ(p.Count({87, 0, 0, 255}), 12);  // the last fill, 599 % 256, covers the whole room
}

TEST(PaintSave, KeysAndStoredPictures) {
    // The number goes into the key as it is, without padding. Changing any of these forms would
    // leave paintings already stored under the old keys out of reach.
    const paint::SaveKeys k = paint::SaveKeysFor("natal", 1);
    EXPECT_EQ(k.painting, "natal_game_paint_1");
    EXPECT_EQ(k.stamps, "natal_game_paint_1_paint_stamps");
    EXPECT_EQ(k.thumb, "natal_game_paint_1_thumb");
    EXPECT_EQ(paint::SaveKeysFor("verao", 12).thumb, "verao_game_paint_12_thumb");

    engine::Image im = engine::MakeImage(2, 3);
    // PNG stores its top row first, so a flip missed on either side would move this pixel to row
    // 2. The low alpha also shows that colours come back exactly and are not scaled by alpha.
    engine::SetPixel(im, 1, 0, {1, 2, 3, 4});  // bottom row stays the bottom row
    auto back = paint::DecodeStoredPicture(paint::EncodeStoredPicture(im));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, im.rgba);
    std::string why;
    EXPECT_FALSE(paint::DecodeStoredPicture("not base64!", &why));
    EXPECT_EQ(why, "not Base64 text");
    // This is well-formed Base64, so it passes the first check. It gives only three bytes, too few
    // for the eight-byte PNG signature.
    EXPECT_FALSE(paint::DecodeStoredPicture("AAAA", &why));
    EXPECT_EQ(why, "not a PNG image");
}

TEST(StampText, WritesTheDesignedFormAndReadsAnyNumbers) {
    StampArray a;
    a.stamps.emplace_back("stamp_star", engine::Vec3{1.5f, -2, 9}, 0);
    a.stamps.emplace_back("stamp_sun", engine::Vec3{0, 3, 0}, 1);
    const std::string text = StampArrayToJson(a);
    EXPECT_EQ(text, R"({"stamps":[{"name":"stamp_star","pos":{"x":1.5,"y":-2.0},"order":0},)"
                    R"({"name":"stamp_sun","pos":{"x":0.0,"y":3.0},"order":1}]})");
    EXPECT_EQ(StampArrayToJson({}), R"({"stamps":[]})");

    auto back = StampArrayFromJson(R"({"stamps":[{"name":"a","pos":{"x":2,"y":1e1},"order":7.0},
                                      3, {"name":"b"}]})");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->stamps.size(), 2u);
    EXPECT_EQ(back->stamps[0].pos, (engine::Vec2{2, 10}));
    EXPECT_EQ(back->stamps[0].order, 7);
    EXPECT_EQ(back->stamps[1].name, "b");
    for (const char* bad : {"", "{", "[]", R"({"stamps":5})"})
        EXPECT_FALSE(StampArrayFromJson(bad)) << bad;
}
