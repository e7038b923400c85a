// The orientation tag of a JPEG's EXIF block, read by hand: a few bounded reads of the TIFF
// header and the first directory, which is all a camera's upright needs.
#include <algorithm>
#include <cstddef>

#include "engine/storage/jpeg.h"

namespace engine {
namespace {

constexpr int kAsStored = 1;
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;

class TiffReader {
  public:
    TiffReader(std::span<const std::uint8_t> tiff, bool bigEndian)
        : tiff_(tiff), bigEndian_(bigEndian) {}

    bool Has(std::size_t offset, std::size_t count) const {
        return offset <= tiff_.size() && count <= tiff_.size() - offset;
    }
    std::uint16_t U16(std::size_t at) const {
        return bigEndian_ ? std::uint16_t(tiff_[at] << 8 | tiff_[at + 1])
                          : std::uint16_t(tiff_[at + 1] << 8 | tiff_[at]);
    }
    std::uint32_t U32(std::size_t at) const {
        return bigEndian_ ? std::uint32_t(U16(at)) << 16 | U16(at + 2)
                          : std::uint32_t(U16(at + 2)) << 16 | U16(at);
    }

  private:
    std::span<const std::uint8_t> tiff_;
    bool bigEndian_;
};

// The orientation in a TIFF block ("II*\0" or "MM\0*" and its first directory).
int OrientationInTiff(std::span<const std::uint8_t> tiff) {
    if (tiff.size() < 8) return kAsStored;
    const bool big = tiff[0] == 'M' && tiff[1] == 'M';
    if (!big && !(tiff[0] == 'I' && tiff[1] == 'I')) return kAsStored;
    const TiffReader r(tiff, big);
    if (r.U16(2) != 42) return kAsStored;
    const std::size_t directory = r.U32(4);
    if (!r.Has(directory, 2)) return kAsStored;
    const std::size_t entries = r.U16(directory);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = directory + 2 + i * 12;
        if (!r.Has(entry, 12)) return kAsStored;
        if (r.U16(entry) != kOrientationTag) continue;
        if (r.U16(entry + 2) != kShortType || r.U32(entry + 4) != 1) return kAsStored;
        const int value = r.U16(entry + 8);
        return value >= 1 && value <= 8 ? value : kAsStored;
    }
    return kAsStored;
}

}  // namespace

int ReadExifOrientation(std::span<const std::uint8_t> bytes) {
    if (!LooksLikeJpeg(bytes)) return kAsStored;
    // Segments follow the start-of-image marker: 0xFF, a marker byte, a two-byte length that
    // counts itself. The EXIF block comes before the picture's data starts (SOS, 0xDA).
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return kAsStored;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) return kAsStored;
        const std::size_t length = std::size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        if (length < 2 || at + 2 + length > bytes.size()) return kAsStored;
        const auto body = bytes.subspan(at + 4, length - 2);
        static constexpr std::uint8_t kExif[] = {'E', 'x', 'i', 'f', 0, 0};
        if (marker == 0xE1 && body.size() >= sizeof kExif &&
            std::equal(std::begin(kExif), std::end(kExif), body.begin()))
            return OrientationInTiff(body.subspan(sizeof kExif));
        at += 2 + length;
    }
    return kAsStored;
}

}  // namespace engine
