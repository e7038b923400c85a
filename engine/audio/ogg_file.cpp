/*
 * Lets vorbisfile read an Ogg stream from memory by giving it read, seek and tell callbacks over a
 * Reader, which holds the bytes and the current offset.
 */
#include "engine/audio/ogg_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

OggFile::~OggFile() {
    if (open_) ov_clear(&file_);
}

int OggFile::Open(std::span<const std::uint8_t> bytes) {
    // Releases the previous stream before its state is overwritten.
    if (open_) ov_clear(&file_);
    reader_ = Reader{bytes};
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    // vorbisfile keeps the pointer to reader_, so that member must not change address while the
    // file is open.
    const int rc = ov_open_callbacks(&reader_, &file_, nullptr, 0, callbacks);
    // After a failed open this stays false, so ov_clear is not called on it.
    open_ = rc == 0;
    return rc;
}

std::size_t OggFile::Read(void* dst, std::size_t size, std::size_t count, void* user) {
    auto* r = static_cast<Reader*>(user);
    if (size == 0) return 0;
    // Counts whole items as fread does: with 10 bytes left and items of 4, it copies 2 and leaves
    // 2 bytes.
    const std::size_t n = std::min(count, (r->bytes.size() - r->at) / size);
    if (n > 0) std::memcpy(dst, r->bytes.data() + r->at, n * size);
    r->at += n * size;
    return n;
}

int OggFile::Seek(void* user, ogg_int64_t offset, int whence) {
    auto* r = static_cast<Reader*>(user);
    const auto size = static_cast<ogg_int64_t>(r->bytes.size());
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->at)
                                                  : size;
    const ogg_int64_t target = base + offset;
    // The end itself is a valid target, so seeking there and calling Tell gives the length; a
    // refused seek leaves the offset unchanged.
    if (target < 0 || target > size) return -1;
    r->at = static_cast<std::size_t>(target);
    return 0;
}

long OggFile::Tell(void* user) {
    return static_cast<long>(static_cast<Reader*>(user)->at);
}

}  // namespace engine
