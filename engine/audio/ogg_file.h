#pragma once
// An Ogg Vorbis stream read from bytes in memory, closed on destruction. Shared by the whole-clip
// decoder and the streamed music; the bytes must outlive the file.
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <span>

namespace engine {

class OggFile {
  public:
    OggFile() = default;
    OggFile(const OggFile&) = delete;  // libvorbisfile keeps a pointer to the reader
    OggFile& operator=(const OggFile&) = delete;
    ~OggFile();

    // 0 on success, else libvorbisfile's error code.
    int Open(std::span<const std::uint8_t> bytes);
    OggVorbis_File* get() { return &file_; }

  private:
    struct Reader {
        std::span<const std::uint8_t> bytes;
        std::size_t at = 0;
    };
    static std::size_t Read(void* dst, std::size_t size, std::size_t count, void* user);
    static int Seek(void* user, ogg_int64_t offset, int whence);
    static long Tell(void* user);

    Reader reader_;
    OggVorbis_File file_{};
    bool open_ = false;
};

}  // namespace engine
