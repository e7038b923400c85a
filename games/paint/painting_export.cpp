#include "games/paint/painting_export.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/png.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/paint_pixels.h"
#include "games/paint/painting_store.h"

namespace paint {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxPicturesPerPack = 100;
constexpr int kMaxAttempts = 1000;
constexpr std::string_view kPng[] = {".png"};

// Source over destination in 8 bits, as the screen blends.
void Over(std::uint8_t* dst, const float src[4]) {
    const float a = src[3] / 255.0f;
    for (int k = 0; k < 3; ++k)
        dst[k] = static_cast<std::uint8_t>(std::lround(src[k] * a + float(dst[k]) * (1 - a)));
    dst[3] = static_cast<std::uint8_t>(std::lround(src[3] + float(dst[3]) * (1 - a)));
}

// The texel colour at texture coordinates (in texels, centres at +0.5), clamped to the edge.
void Bilinear(const engine::Image& im, float tx, float ty, float out[4]) {
    tx -= 0.5f;
    ty -= 0.5f;
    const int x0 = int(std::floor(tx)), y0 = int(std::floor(ty));
    const float fx = tx - float(x0), fy = ty - float(y0);
    const auto at = [&](int x, int y) {
        return engine::GetPixel(im, std::clamp(x, 0, im.width - 1),
                                std::clamp(y, 0, im.height - 1));
    };
    const engine::Rgba a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1),
                       d = at(x0 + 1, y0 + 1);
    for (std::size_t k = 0; k < 4; ++k) {
        const float top = float(a[k]) + (float(b[k]) - float(a[k])) * fx;
        const float bottom = float(c[k]) + (float(d[k]) - float(c[k])) * fx;
        out[k] = top + (bottom - top) * fy;
    }
}

void DrawStamp(engine::Image& out, const PlacedStamp& s) {
    if (!s.sprite || !engine::HasValidSize(*s.sprite) || s.size.x <= 0 || s.size.y <= 0) return;
    const float left = s.centre.x - s.size.x / 2, bottom = s.centre.y - s.size.y / 2;
    // Pixels whose centres lie inside the quad, as the rasteriser takes them.
    const int x0 = std::max(0, int(std::ceil(left - 0.5f)));
    const int x1 = std::min(out.width - 1, int(std::ceil(left + s.size.x - 0.5f)) - 1);
    const int y0 = std::max(0, int(std::ceil(bottom - 0.5f)));
    const int y1 = std::min(out.height - 1, int(std::ceil(bottom + s.size.y - 0.5f)) - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float u = (float(x) + 0.5f - left) / s.size.x;
            const float v = (float(y) + 0.5f - bottom) / s.size.y;
            float texel[4];
            Bilinear(*s.sprite, u * float(s.sprite->width), v * float(s.sprite->height), texel);
            Over(&out.rgba[(std::size_t(y) * std::size_t(out.width) + std::size_t(x)) * 4], texel);
        }
}

// Writes the bytes to a new file; false, with nothing left behind, when the name is taken
// (`taken` set) or the write fails.
bool WriteNewFile(const fs::path& path, const std::vector<std::uint8_t>& bytes, bool& taken,
                  std::string& why) {
    taken = false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        taken = errno == EEXIST;
        why = std::strerror(errno);
        return false;
    }
    std::size_t off = 0;
    while (off < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        off += std::size_t(n);
    }
    const bool whole = off == bytes.size();
    if (!whole) why = std::strerror(errno);
    if (::close(fd) != 0 && whole) {
        why = std::strerror(errno);
        ::unlink(path.c_str());
        return false;
    }
    if (!whole) ::unlink(path.c_str());
    return whole;
}

std::vector<SavedPainting> FindSaved(const engine::Resources& content,
                                     const engine::PreferencesStore& store) {
    std::vector<std::string> packs;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(content.root() / "packs", ec))
        if (e.is_directory(ec)) packs.push_back(e.path().filename().string());
    std::sort(packs.begin(), packs.end());
    std::vector<SavedPainting> out;
    for (const std::string& pack : packs)
        for (int n = 1; n <= kMaxPicturesPerPack; ++n) {
            if (!content.Exists("packs/" + pack + "/game_paint_" + std::to_string(n), kPng)) break;
            if (store.HasKey(SaveKeysFor(pack, n).painting)) out.push_back({pack, n});
        }
    return out;
}

}  // namespace

engine::Image ComposePainting(const engine::Image& painting, const engine::Image& picture,
                              std::span<const PlacedStamp> stamps) {
    engine::Image out = engine::MakeImage(painting.width, painting.height);
    if (!engine::HasValidSize(painting)) return out;
    for (std::size_t i = 0; i < out.rgba.size(); i += 4)
        std::copy(kPaper.begin(), kPaper.end(), out.rgba.begin() + std::ptrdiff_t(i));
    const bool lines = picture.width == painting.width && picture.height == painting.height;
    const engine::Image art = lines ? LineArt(picture, kLineInk) : engine::Image{};
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        const float p[4] = {float(painting.rgba[i]), float(painting.rgba[i + 1]),
                            float(painting.rgba[i + 2]), float(painting.rgba[i + 3])};
        Over(&out.rgba[i], p);
        if (!lines) continue;
        const float l[4] = {float(art.rgba[i]), float(art.rgba[i + 1]), float(art.rgba[i + 2]),
                            float(art.rgba[i + 3])};
        Over(&out.rgba[i], l);
    }
    for (const PlacedStamp& s : stamps) DrawStamp(out, s);
    // Kept as the screen shows it: no see-through pixels.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return out;
}

std::string PaintingFileName(const SavedPainting& painting, std::string_view date, int attempt) {
    std::string name =
        painting.pack + "-" + std::to_string(painting.picture) + "-" + std::string(date);
    if (attempt > 1) name += "-" + std::to_string(attempt);
    return name + ".png";
}

PaintingExport::PaintingExport(const engine::Resources& content,
                               const engine::PreferencesStore& store, fs::path folder,
                               std::string date)
    : content_(content),
      store_(store),
      folder_(std::move(folder)),
      date_(std::move(date)),
      paintings_(FindSaved(content, store)) {}

bool PaintingExport::OpenFolder(std::string* why) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (!fs::is_directory(folder_, ec)) {
        if (why) *why = folder_.string() + " is not a folder that can be made";
        return false;
    }
    if (::access(folder_.c_str(), W_OK | X_OK) != 0) {
        if (why) *why = folder_.string() + " cannot be written to (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

bool PaintingExport::WriteNext() {
    if (next_ >= paintings_.size()) return false;
    if (!Write(paintings_[next_])) ++failed_;
    ++next_;
    return true;
}

bool PaintingExport::Write(const SavedPainting& saved) {
    const std::string label = saved.pack + " picture " + std::to_string(saved.picture);
    const PaintingLoad stored = PaintingStore(store_).Load(saved);
    const std::optional<engine::Image>& painting = stored.pixels;
    if (!painting) {
        engine::LogWarning("Export: the saved painting of " + label + " is " +
                           (stored.problem.empty() ? "empty" : stored.problem) +
                           "; it is skipped.");
        return false;
    }
    const auto picture =
        content_.LoadImage("packs/" + saved.pack + "/game_paint_" + std::to_string(saved.picture));
    if (!picture || picture->width != painting->width || picture->height != painting->height) {
        engine::LogWarning("Export: the picture of " + label +
                           " is missing or not the painting's size; it is skipped.");
        return false;
    }
    std::map<std::string, engine::Image> sprites;
    std::vector<PlacedStamp> placed;
    if (const auto stamps = StampArrayFromJson(stored.stamps.value_or(""))) {
        std::vector<GamePaintCanvas::Stamp> ordered = stamps->stamps;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.order < b.order; });
        const float kx = float(painting->width) / kSheetUnits;
        const float ky = float(painting->height) / kSheetUnits;
        for (const auto& s : ordered) {
            auto it = sprites.find(s.name);
            if (it == sprites.end()) {
                auto image = content_.LoadImage("ui/paint/stamps/" + s.name);
                if (!image) {
                    engine::LogWarning("Export: " + label + " has a stamp \"" + s.name +
                                       "\" the content lacks; it is left out.");
                    continue;
                }
                it = sprites.emplace(s.name, std::move(image).value()).first;
            }
            const engine::Image& sprite = it->second;
            placed.push_back({&sprite,
                              {(s.pos.x + kSheetUnits / 2) * kx, (s.pos.y + kSheetUnits / 2) * ky},
                              {float(sprite.width) * kx, float(sprite.height) * ky}});
        }
    }
    const auto png = engine::EncodePng(ComposePainting(*painting, *picture, placed));
    if (!png) {
        engine::LogWarning("Export: " + label + " could not be encoded; it is skipped.");
        return false;
    }
    std::string why;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        const fs::path path = folder_ / PaintingFileName(saved, date_, attempt);
        bool taken = false;
        if (WriteNewFile(path, *png, taken, why)) {
            engine::LogInfo("Export: wrote " + path.string());
            written_.push_back(path);
            return true;
        }
        if (!taken) {
            engine::LogWarning("Export: " + path.string() + " could not be written (" + why + ")");
            return false;
        }
    }
    engine::LogWarning("Export: every file name for " + label + " is taken; it is skipped.");
    return false;
}

std::string TodayForFileNames() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = "";
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace paint
