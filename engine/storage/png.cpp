/*
 * Converts PNG data to and from the bottom-up RGBA Image, in memory and on disk. Decoding checks
 * the signature, lets a read session parse the header, checks the dimensions, and only then
 * allocates the picture and has the session fill it; encoding mirrors this with a write session
 * that collects the output in a vector. Both directions flip the picture by handing libpng a table
 * of row pointers in reverse order, so pixels are never moved afterwards. The file functions wrap
 * these two through file_io, while two cheap probes read just the head or the tail of a file
 * without decoding it.
 */
#include "engine/storage/png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"

// libpng reports errors by longjmp. Every function below that calls setjmp keeps only objects
// that were constructed before the setjmp and are not destroyed by the jump, so no C++
// destructor is skipped.

namespace engine {
namespace {

struct PngError {
    char message[256] = "";
};

// Copies the text into the session's PngError before jumping, because the caller reads it after
// libpng's call has been abandoned. snprintf cuts a long message to 255 characters plus the
// terminator. The jump lands in the setjmp of the session method then running, which returns
// false.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<PngError*>(png_get_error_ptr(png));
    std::snprintf(error->message, sizeof error->message, "%s", message ? message : "libpng error");
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}  // warnings do not affect the result

struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // The offset never passes the end, so this subtraction cannot wrap. With 100 bytes and offset
    // 90, a request for 20 exceeds the 10 left and fails before anything is copied.
    if (length > reader->bytes.size() - reader->offset) png_error(png, "truncated PNG data");
    std::memcpy(out, reader->bytes.data() + reader->offset, length);
    reader->offset += length;
}

// Use in order: valid(), ReadHeader, then ReadRows, each only if the one before succeeded. libpng
// keeps the addresses of error_ and reader_, so the object must stay where it was built; that is
// why copying is deleted.
class PngReadSession {
  public:
    explicit PngReadSession(std::span<const std::uint8_t> bytes) : reader_{bytes} {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error_, OnPngError, OnPngWarning);
        if (png_) info_ = png_create_info_struct(png_);
    }
    // Also runs after a failed creation: libpng ignores a null png_, and a null info_ is passed as
    // no info at all.
    ~PngReadSession() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
    PngReadSession(const PngReadSession&) = delete;
    PngReadSession& operator=(const PngReadSession&) = delete;

    bool valid() const { return png_ && info_; }
    const char* error() const { return error_.message; }

    // Reads the header and sets up expansion to 8-bit RGBA.
    bool ReadHeader(png_uint_32& width, png_uint_32& height) {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_set_read_fn(png_, &reader_, ReadFromMemory);
        // Must precede png_read_info, so that a header claiming a larger side is rejected while it
        // is being parsed.
        png_set_user_limits(png_, kMaxPngDimension, kMaxPngDimension);
        png_read_info(png_, info_);
        width = png_get_image_width(png_, info_);
        height = png_get_image_height(png_, info_);
        const int color_type = png_get_color_type(png_, info_);
        png_set_expand(png_);  // palette to RGB, low-bit grey to 8 bits, tRNS to alpha
        png_set_scale_16(png_);
        if (color_type == PNG_COLOR_TYPE_GRAY || color_type == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);  // no-op when alpha is present
        // Lets png_read_image run all the passes of an interlaced file; it has to be set before
        // the update below.
        png_set_interlace_handling(png_);
        // Applies the transformations to info_, so the row size checked next is the expanded one.
        // A picture 10 pixels wide must give 40 bytes; any other size would not match the caller's
        // row buffers.
        png_read_update_info(png_, info_);
        if (png_get_rowbytes(png_, info_) != static_cast<png_size_t>(width) * 4)
            png_error(png_, "unexpected row layout after expansion");
        return true;
    }

    // `rows` needs one pointer per picture row, each to width * 4 writable bytes. Reading on to
    // the end chunk makes a file that is cut off after its pixels fail too.
    bool ReadRows(png_bytep* rows) {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_read_image(png_, rows);
        png_read_end(png_, nullptr);
        return true;
    }

  private:
    MemoryReader reader_;
    PngError error_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

struct MemoryWriter {
    std::vector<std::uint8_t> bytes;
};

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
    auto* writer = static_cast<MemoryWriter*>(png_get_io_ptr(png));
    bool failed = false;
    try {
        writer->bytes.insert(writer->bytes.end(), data, data + length);
    } catch (...) {
        // The error is raised after the catch block ends: no exception may pass through libpng's C
        // code, and a longjmp out of the handler would skip the exception's own cleanup.
        failed = true;
    }
    if (failed) png_error(png, "out of memory while encoding PNG");
}

void FlushMemory(png_structp) {}

class PngWriteSession {
  public:
    PngWriteSession() {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error_, OnPngError, OnPngWarning);
        if (png_) info_ = png_create_info_struct(png_);
    }
    ~PngWriteSession() { png_destroy_write_struct(&png_, info_ ? &info_ : nullptr); }
    PngWriteSession(const PngWriteSession&) = delete;
    PngWriteSession& operator=(const PngWriteSession&) = delete;

    bool valid() const { return png_ && info_; }
    const char* error() const { return error_.message; }
    std::vector<std::uint8_t>& bytes() { return writer_.bytes; }

    // Serves one picture per session, since the output is appended to writer_. On failure bytes()
    // may hold a partial PNG, so callers use it only after true.
    bool Write(int width, int height, png_bytep* rows) {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_set_write_fn(png_, &writer_, WriteToMemory, FlushMemory);
        png_set_IHDR(png_, info_, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                     8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png_, info_);
        png_write_image(png_, rows);
        png_write_end(png_, nullptr);
        return true;
    }

  private:
    MemoryWriter writer_;
    PngError error_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

Result<Image> DecodePng(std::span<const std::uint8_t> bytes) {
    // The length test comes first because png_sig_cmp reads 8 bytes.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        return Result<Image>::Fail("not a PNG file");
    PngReadSession session(bytes);
    if (!session.valid()) return Result<Image>::Fail("cannot create PNG decoder");
    png_uint_32 width = 0, height = 0;
    if (!session.ReadHeader(width, height))
        return Result<Image>::Fail(std::string("bad PNG header: ") + session.error());
    // Runs before MakeImage, so the header alone cannot cause an oversized allocation. The product
    // is taken in 64 bits, as two 32-bit sides could overflow.
    if (width == 0 || height == 0 || width > kMaxPngDimension || height > kMaxPngDimension ||
        static_cast<std::uint64_t>(width) * height > kMaxPngPixels)
        return Result<Image>::Fail("PNG dimensions out of range");

    Image image = MakeImage(static_cast<int>(width), static_cast<int>(height));
    std::vector<png_bytep> rows(height);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (png_uint_32 i = 0; i < height; ++i)  // file row i (from the top) lands bottom-up
        rows[i] = image.rgba.data() + static_cast<std::size_t>(height - 1 - i) * stride;
    if (!session.ReadRows(rows.data()))
        return Result<Image>::Fail(std::string("bad PNG data: ") + session.error());
    return image;
}

Result<std::vector<std::uint8_t>> EncodePng(const Image& image) {
    using R = Result<std::vector<std::uint8_t>>;
    if (!HasValidSize(image)) return R::Fail("image buffer size does not match width * height * 4");
    if (image.width > kMaxPngDimension || image.height > kMaxPngDimension)
        return R::Fail("image too large for PNG encoding");
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    // libpng only reads the rows, so casting away const is safe.
    auto* base = const_cast<std::uint8_t*>(image.rgba.data());
    // For 3 rows of width 2 the stride is 8, so file rows 0, 1 and 2 come from offsets 16, 8 and
    // 0.
    for (int i = 0; i < image.height; ++i)
        rows[static_cast<std::size_t>(i)] =
            base + static_cast<std::size_t>(image.height - 1 - i) * stride;
    PngWriteSession session;
    if (!session.valid()) return R::Fail("cannot create PNG encoder");
    if (!session.Write(image.width, image.height, rows.data()))
        return R::Fail(std::string("PNG encoding failed: ") + session.error());
    // bytes() returns a reference to a member, so without the move the whole encoded file would be
    // copied.
    return std::move(session.bytes());
}

Result<Image> LoadPngFile(const std::filesystem::path& file) {
    auto bytes = ReadFileBytes(file);
    if (!bytes) return Result<Image>::Fail("cannot read " + file.string());
    auto image = DecodePng(*bytes);
    if (!image) return Result<Image>::Fail(file.string() + ": " + image.error());
    return image;
}

std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file) {
    // Signature, then the IHDR chunk: length, type, width and height, big-endian.
    std::ifstream in(file, std::ios::binary);
    std::uint8_t head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    // The chunk type sits at 12, after the 8-byte signature and the 4-byte length, which puts
    // width at 16 and height at 20.
    if (png_sig_cmp(head, 0, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
    auto be = [&head](int at) {
        return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) |
               (std::uint32_t(head[at + 2]) << 8) | std::uint32_t(head[at + 3]);
    };
    // Bytes 00 00 02 80 give 2 * 256 + 128 = 640.
    const std::uint32_t w = be(16), h = be(20);
    if (w == 0 || h == 0 || w > std::uint32_t(kMaxPngDimension) ||
        h > std::uint32_t(kMaxPngDimension))
        return std::nullopt;
    return std::pair<int, int>{int(w), int(h)};
}

bool PngEndsWhole(const std::filesystem::path& file) {
    // An empty IEND chunk: length 0, its type, and the CRC of the type.
    static constexpr std::uint8_t kEnd[12] = {0,   0,   0,    0,    'I',  'E',
                                              'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // Opening at the end makes tellg the file size. The minimum is 45 bytes: signature 8, IHDR
    // chunk 25 (length 4, type 4, data 13, CRC 4) and end chunk 12. It also keeps the seek below
    // inside the file.
    if (!in || in.tellg() < std::streamoff(8 + 25 + sizeof kEnd)) return false;
    std::uint8_t tail[sizeof kEnd] = {};
    in.seekg(-std::streamoff(sizeof kEnd), std::ios::end);
    if (!in.read(reinterpret_cast<char*>(tail), sizeof tail)) return false;
    // Bytes appended after the end chunk make this false as well.
    return std::memcmp(tail, kEnd, sizeof kEnd) == 0;
}

bool SavePngFile(const std::filesystem::path& file, const Image& image) {
    // Encoding finishes in memory before the disk is touched, so a picture that cannot be encoded
    // leaves an existing file as it was.
    auto bytes = EncodePng(image);
    if (!bytes) {
        LogError("Cannot save PNG " + file.string() + ": " + bytes.error());
        return false;
    }
    // Logs its own failures, so nothing is logged here.
    return WriteFileAtomically(file, *bytes);
}

}  // namespace engine
