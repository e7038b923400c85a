#pragma once
// An 8-bit RGBA picture as the painting code keeps it: rows stored bottom-up, so row 0 is the
// bottom row of the picture and pixel (x, y) counts y from the bottom.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, R G B A per pixel
};

using Rgba = std::array<std::uint8_t, 4>;

// The byte count a width x height RGBA buffer needs, or 0 for non-positive sizes.
inline std::size_t RgbaSize(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// A transparent black picture of the given size (empty for non-positive sizes).
inline Image MakeImage(int width, int height) {
    const std::size_t size = RgbaSize(width, height);
    if (size == 0) return {};
    return Image{width, height, std::vector<std::uint8_t>(size, 0)};
}

// True when the buffer holds exactly width * height * 4 bytes of a non-empty picture.
inline bool HasValidSize(const Image& image) {
    const std::size_t size = RgbaSize(image.width, image.height);
    return size != 0 && image.rgba.size() == size;
}

inline bool InBounds(const Image& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height;
}

// Byte offset of pixel (x, y), y counted from the bottom row. The caller checks bounds.
inline std::size_t PixelOffset(const Image& image, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
            static_cast<std::size_t>(x)) *
           4;
}

// Pixel (x, y) from the bottom; transparent black outside the picture.
inline Rgba GetPixel(const Image& image, int x, int y) {
    if (!InBounds(image, x, y) || !HasValidSize(image)) return {0, 0, 0, 0};
    const std::uint8_t* p = image.rgba.data() + PixelOffset(image, x, y);
    return {p[0], p[1], p[2], p[3]};
}

// Sets pixel (x, y) from the bottom; does nothing outside the picture.
inline void SetPixel(Image& image, int x, int y, Rgba value) {
    if (!InBounds(image, x, y) || !HasValidSize(image)) return;
    std::uint8_t* p = image.rgba.data() + PixelOffset(image, x, y);
    for (std::size_t i = 0; i < 4; ++i) p[i] = value[i];
}

}  // namespace engine
