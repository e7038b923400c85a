#include "engine/storage/jpeg.h"

#include <string>

// In the browser the page decodes photos itself and hands the app PNGs.
#if defined(__EMSCRIPTEN__)

namespace engine {

bool LooksLikeJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

Result<Image> DecodeJpeg(std::span<const std::uint8_t>, int) {
    return Result<Image>::Fail("JPEG photos are decoded by the browser before they reach the app");
}

}  // namespace engine

#else

#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>

namespace engine {
namespace {

// A progressive file of thousands of tiny scans takes minutes to decode; real ones have a few.
constexpr int kMaxScans = 200;

// libjpeg reports errors through error_exit, which must not return: it jumps back to the
// setjmp of the call that failed. The functions that call setjmp below keep only objects that
// were constructed before it and outlive the jump, so no C++ destructor is skipped.
struct JpegErrors {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = "";
    int warnings = 0;
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    if (errors->message[0] == '\0') (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings are what libjpeg says of a damaged or cut-short file it would otherwise show with
// grey or garbled parts; the first one is kept as the reason to refuse it.
void OnJpegMessage(j_common_ptr info, int level) {
    if (level >= 0) return;  // trace messages
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    if (errors->warnings++ == 0) (*info->err->format_message)(info, errors->message);
}

void OnJpegProgress(j_common_ptr info) {
    if (!info->is_decompressor) return;
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= kMaxScans) return;
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxScans);
    std::longjmp(errors->jump, 1);
}

// The largest of libjpeg's scale factors that keeps the shorter side at least `keep` long.
unsigned ScaleDenominator(unsigned width, unsigned height, int keep) {
    if (keep <= 0) return 1;
    const unsigned shorter = std::min(width, height);
    for (unsigned d : {8u, 4u, 2u})
        if ((shorter + d - 1) / d >= static_cast<unsigned>(keep)) return d;
    return 1;
}

class JpegReadSession {
  public:
    explicit JpegReadSession(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
        info_.err = jpeg_std_error(&errors_.pub);
        errors_.pub.error_exit = OnJpegError;
        errors_.pub.emit_message = OnJpegMessage;
        progress_.progress_monitor = OnJpegProgress;
    }
    ~JpegReadSession() {
        if (created_) jpeg_destroy_decompress(&info_);
    }
    JpegReadSession(const JpegReadSession&) = delete;
    JpegReadSession& operator=(const JpegReadSession&) = delete;

    const char* error() const { return errors_.message; }
    int warnings() const { return errors_.warnings; }
    unsigned width() const { return info_.image_width; }
    unsigned height() const { return info_.image_height; }
    unsigned outputWidth() const { return info_.output_width; }
    unsigned outputHeight() const { return info_.output_height; }

    bool ReadHeader() {
        if (setjmp(errors_.jump)) return false;
        created_ = true;  // destroying a struct that was never set up is harmless
        jpeg_create_decompress(&info_);
        info_.progress = &progress_;
        jpeg_mem_src(&info_, bytes_.data(), static_cast<unsigned long>(bytes_.size()));
        jpeg_read_header(&info_, TRUE);
        return true;
    }

    bool Start(unsigned denominator) {
        if (setjmp(errors_.jump)) return false;
        info_.out_color_space = JCS_EXT_RGBA;
        info_.scale_num = 1;
        info_.scale_denom = denominator;
        jpeg_start_decompress(&info_);
        return true;
    }

    // Fills `rgba` (output width x height x 4 bytes) bottom row first.
    bool ReadRows(std::uint8_t* rgba) {
        if (setjmp(errors_.jump)) return false;
        const std::size_t stride = static_cast<std::size_t>(info_.output_width) * 4;
        while (info_.output_scanline < info_.output_height) {
            JSAMPROW row = rgba + (info_.output_height - 1 - info_.output_scanline) * stride;
            if (jpeg_read_scanlines(&info_, &row, 1) != 1) {
                std::snprintf(errors_.message, sizeof errors_.message, "no more rows");
                return false;
            }
        }
        jpeg_finish_decompress(&info_);
        return true;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    jpeg_decompress_struct info_{};
    JpegErrors errors_{};
    jpeg_progress_mgr progress_{};
    bool created_ = false;
};

}  // namespace

bool LooksLikeJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

Result<Image> DecodeJpeg(std::span<const std::uint8_t> bytes, int keepSideAtLeast) {
    if (!LooksLikeJpeg(bytes)) return Result<Image>::Fail("not a JPEG file");
    JpegReadSession session(bytes);
    if (!session.ReadHeader())
        return Result<Image>::Fail(std::string("bad JPEG: ") + session.error());
    const std::uint64_t pixels = std::uint64_t(session.width()) * session.height();
    if (pixels == 0) return Result<Image>::Fail("JPEG without pixels");
    if (pixels > kMaxPhotoPixels)
        return Result<Image>::Fail("too large: " + std::to_string(session.width()) + " x " +
                                   std::to_string(session.height()) + " pixels");
    if (!session.Start(ScaleDenominator(session.width(), session.height(), keepSideAtLeast)))
        return Result<Image>::Fail(std::string("bad JPEG: ") + session.error());
    Image image = MakeImage(static_cast<int>(session.outputWidth()),
                            static_cast<int>(session.outputHeight()));
    if (!HasValidSize(image)) return Result<Image>::Fail("JPEG without pixels");
    if (!session.ReadRows(image.rgba.data()))
        return Result<Image>::Fail(std::string("bad JPEG: ") + session.error());
    if (session.warnings() > 0)
        return Result<Image>::Fail(std::string("damaged JPEG: ") + session.error());
    return image;
}

}  // namespace engine

#endif
