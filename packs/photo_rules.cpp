/*
 * Does the pixel work between a decoded photo and a pack's pictures, with no files involved.
 * Upright undoes the camera's turn, FlattenOnWhite removes transparency, and CutPictures makes the
 * puzzle, card and icon pictures through FitToShape, where CentreCrop picks the part to keep and
 * ScaleArea averages it to size. Turning and flattening come first, because the crop depends on
 * which way is up and the averaging treats colour and alpha separately.
 */
#include "packs/photo_rules.h"

#include <algorithm>
#include <cstdint>

namespace photo {

Orientation OrientationFromExif(int value) {
    return value >= 1 && value <= 8 ? static_cast<Orientation>(value) : Orientation::AsStored;
}

engine::Image Upright(const engine::Image& stored, Orientation orientation) {
    const int w = stored.width, h = stored.height;
    if (!engine::HasValidSize(stored) || orientation == Orientation::AsStored) return stored;
    // From 5 on the picture is turned by a quarter, so width and height change places.
    const bool sideways = static_cast<int>(orientation) >= 5;
    engine::Image out = sideways ? engine::MakeImage(h, w) : engine::MakeImage(w, h);
    // Worked in rows from the top, as EXIF counts them; Image keeps rows from the bottom.
    for (int dyTop = 0; dyTop < out.height; ++dyTop) {
        for (int dx = 0; dx < out.width; ++dx) {
            int sx = dx, syTop = dyTop;
            switch (orientation) {
                case Orientation::AsStored:
                    break;
                case Orientation::Mirrored:
                    sx = w - 1 - dx;
                    break;
                case Orientation::UpsideDown:
                    sx = w - 1 - dx, syTop = h - 1 - dyTop;
                    break;
                case Orientation::MirroredUpsideDown:
                    syTop = h - 1 - dyTop;
                    break;
                case Orientation::MirroredTurnedRight:
                    sx = dyTop, syTop = dx;
                    break;
                case Orientation::TurnedRight:
                    // For a stored 4 x 3 picture the new top right pixel (dx 2, dyTop 0) comes
                    // from sx 0, syTop 0, the stored top left.
                    sx = dyTop, syTop = h - 1 - dx;
                    break;
                case Orientation::MirroredTurnedLeft:
                    sx = w - 1 - dyTop, syTop = h - 1 - dx;
                    break;
                case Orientation::TurnedLeft:
                    sx = w - 1 - dyTop, syTop = dx;
                    break;
            }
            engine::SetPixel(out, dx, out.height - 1 - dyTop,
                             engine::GetPixel(stored, sx, h - 1 - syTop));
        }
    }
    return out;
}

void FlattenOnWhite(engine::Image& image) {
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const unsigned a = image.rgba[i + 3];
        // Adding 127 rounds to the nearest value: black at alpha 128 gives (32385 + 127) / 255 =
        // 127. Alpha is set to 255 only after the three colours have used it.
        for (std::size_t c = 0; c < 3; ++c)
            image.rgba[i + c] =
                static_cast<std::uint8_t>((image.rgba[i + c] * a + 255 * (255 - a) + 127) / 255);
        image.rgba[i + 3] = 255;
    }
}

PixelRect CentreCrop(int width, int height, PictureShape shape) {
    if (width <= 0 || height <= 0 || shape.width <= 0 || shape.height <= 0) return {};
    // Wider than the shape: full height, width cut; otherwise full width, height cut.
    const long long wide = static_cast<long long>(width) * shape.height;
    // Cross-multiplied to compare the proportions without fractions, in long long so large sizes
    // do not overflow. A 4000 x 3000 photo for a 100 x 200 shape gives 800000 against 300000, so
    // width becomes 1500 and x 1250.
    const long long tall = static_cast<long long>(height) * shape.width;
    PixelRect r{0, 0, width, height};
    if (wide > tall)
        r.width = std::max(1, static_cast<int>(tall / shape.height));
    else
        r.height = std::max(1, static_cast<int>(wide / shape.width));
    r.x = (width - r.width) / 2;
    r.y = (height - r.height) / 2;
    return r;
}

namespace {

// The source span [first, last) that output index i of n covers in a span of `length` from
// `start`; at least one pixel.
std::pair<int, int> Covered(int i, int n, int start, int length) {
    // Ten pixels onto four give 0-2, 2-5, 5-7 and 7-10, so neighbours meet without gap or overlap.
    // When enlarging, a span can come out empty, and the max below widens it to one pixel.
    const int first = start + static_cast<int>(static_cast<long long>(i) * length / n);
    const int last = start + static_cast<int>(static_cast<long long>(i + 1) * length / n);
    return {first, std::max(last, first + 1)};
}

}  // namespace

// `from` must lie inside the image, as CentreCrop's result does; an empty one returns the new
// image unfilled.
engine::Image ScaleArea(const engine::Image& image, PixelRect from, PictureShape to) {
    engine::Image out = engine::MakeImage(to.width, to.height);
    if (!engine::HasValidSize(image) || !engine::HasValidSize(out) || from.width <= 0 ||
        from.height <= 0)
        return out;
    for (int oy = 0; oy < to.height; ++oy) {
        const auto [y0, y1] = Covered(oy, to.height, from.y, from.height);
        for (int ox = 0; ox < to.width; ++ox) {
            const auto [x0, x1] = Covered(ox, to.width, from.x, from.width);
            std::uint64_t sum[4] = {0, 0, 0, 0};
            std::uint64_t count = 0;
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* p = image.rgba.data() + engine::PixelOffset(image, x0, y);
                for (int x = x0; x < x1; ++x, p += 4, ++count)
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
            }
            engine::Rgba pixel{};
            // `count` is at least 1 thanks to Covered; adding half of it rounds to the nearest
            // value.
            for (int c = 0; c < 4; ++c)
                pixel[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
            engine::SetPixel(out, ox, oy, pixel);
        }
    }
    return out;
}

engine::Image FitToShape(const engine::Image& upright, PictureShape shape) {
    return ScaleArea(upright, CentreCrop(upright.width, upright.height, shape), shape);
}

// Each picture is cut from the full photo, so none inherits another's crop or scaling.
PhotoPictures CutPictures(const engine::Image& upright) {
    return {FitToShape(upright, kPuzzleShape), FitToShape(upright, kCardShape),
            FitToShape(upright, kIconShape)};
}

}  // namespace photo
