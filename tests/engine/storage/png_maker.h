#pragma once
// Writes PNG files of any color type with libpng directly, to feed the decoder inputs the
// engine's own encoder never produces (grey, palette, 16-bit, interlaced).
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

struct PngRecipe {
    int width = 1, height = 1;
    int color_type = PNG_COLOR_TYPE_RGBA;
    int bit_depth = 8;
    bool interlaced = false;
    std::vector<std::vector<std::uint8_t>> rows;  // packed file rows, top first, 16-bit big-endian
    std::vector<png_color> palette;
    std::vector<std::uint8_t> palette_alpha;  // tRNS for palette images
};

inline void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Empty on failure.
inline std::vector<std::uint8_t> MakePng(const PngRecipe& recipe) {
    std::vector<std::uint8_t> out;
    std::vector<png_bytep> rows;
    for (const auto& row : recipe.rows) rows.push_back(const_cast<png_bytep>(row.data()));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(recipe.width), png_uint_32(recipe.height), recipe.bit_depth,
                 recipe.color_type, recipe.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!recipe.palette.empty())
        png_set_PLTE(png, info, recipe.palette.data(), int(recipe.palette.size()));
    if (!recipe.palette_alpha.empty())
        png_set_tRNS(png, info, recipe.palette_alpha.data(), int(recipe.palette_alpha.size()),
                     nullptr);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Signature, IHDR, a two-byte IDAT and IEND with valid CRCs: a header that claims any size,
// followed by image data that ends at once.
inline std::vector<std::uint8_t> MakeHeaderOnlyPng(std::uint32_t width, std::uint32_t height) {
    auto crc32 = [](const std::uint8_t* data, std::size_t n) {
        std::uint32_t crc = 0xffffffffu;
        for (std::size_t i = 0; i < n; ++i) {
            crc ^= data[i];
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xffffffffu;
    };
    auto be32 = [](std::vector<std::uint8_t>& v, std::uint32_t x) {
        for (int s = 24; s >= 0; s -= 8) v.push_back(std::uint8_t(x >> s));
    };
    auto chunk = [&](std::vector<std::uint8_t>& v, const char* type,
                     const std::vector<std::uint8_t>& data) {
        be32(v, std::uint32_t(data.size()));
        std::vector<std::uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        v.insert(v.end(), body.begin(), body.end());
        be32(v, crc32(body.data(), body.size()));
    };
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    be32(ihdr, width);
    be32(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", {0x78, 0x9c});  // a zlib header and nothing more
    chunk(out, "IEND", {});
    return out;
}

}  // namespace engine::testing
