#pragma once
// Writes JPEG files with libjpeg directly, to feed the photo decoder what cameras make: an EXIF
// orientation, odd sizes, files cut short or claiming far too many pixels.
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace photo_testing {

struct JpegRecipe {
    int width = 1, height = 1;
    // The colour of pixel (x, y), y counted from the top as the file stores rows.
    std::function<std::array<std::uint8_t, 3>(int x, int y)> color = [](int, int) {
        return std::array<std::uint8_t, 3>{128, 128, 128};
    };
    int exifOrientation = 0;  // 0: no EXIF block
    bool progressive = false;
};

// An EXIF block ("Exif\0\0" and a little-endian TIFF directory) with only the orientation.
inline std::vector<std::uint8_t> ExifWithOrientation(int orientation) {
    return {'E',  'x',  'i', 'f', 0, 0, 'I', 'I', 42,
            0,    8,    0,   0,   0,  // header, directory at 8
            1,    0,                  // one entry
            0x12, 0x01, 3,   0,   1, 0, 0,   0,   std::uint8_t(orientation),
            0,    0,    0,        // orientation
            0,    0,    0,   0};  // no next one
}

inline std::vector<std::uint8_t> MakeJpeg(const JpegRecipe& recipe) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(recipe.width);
    info.image_height = JDIMENSION(recipe.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (recipe.progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    if (recipe.exifOrientation > 0) {
        const auto exif = ExifWithOrientation(recipe.exifOrientation);
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), unsigned(exif.size()));
    }
    std::vector<std::uint8_t> row(std::size_t(recipe.width) * 3);
    for (int y = 0; y < recipe.height; ++y) {
        for (int x = 0; x < recipe.width; ++x) {
            const auto c = recipe.color(x, y);
            for (int k = 0; k < 3; ++k) row[std::size_t(x) * 3 + k] = c[k];
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

// The same file with the frame header's size changed to width x height, as a file claiming
// far more pixels than it holds would carry.
inline std::vector<std::uint8_t> WithClaimedSize(std::vector<std::uint8_t> jpeg, int width,
                                                 int height) {
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = std::uint8_t(height >> 8), jpeg[i + 6] = std::uint8_t(height);
            jpeg[i + 7] = std::uint8_t(width >> 8), jpeg[i + 8] = std::uint8_t(width);
            break;
        }
    }
    return jpeg;
}

}  // namespace photo_testing
