/*
 * Rebuilds saved paintings as flat images and writes them as PNG files. PaintingExport lists the
 * store once when built; each WriteNext then loads one painting, gathers its picture and stamps,
 * has ComposePainting blend the layers, and tries file names until one is free. A lost outline or
 * stamp sprite still gives a file, counted as incomplete, while lost pixels, a failed encoding or
 * a failed write count as failed. OpenFolder makes the folder, so it belongs before the first
 * write.
 */
#include "games/paint/painting_export.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/png.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/paint_pixels.h"
#include "games/paint/painting_store.h"

namespace paint {

namespace {

namespace fs = std::filesystem;

// Bounds the names tried for one painting, so a full folder ends in a failure rather than an
// endless loop.
constexpr int kMaxAttempts = 1000;

// Source over destination in 8 bits, as the screen blends.
void Over(std::uint8_t* dst, const float src[4]) {
    // The colour is not divided by the resulting alpha, so this is right only over an opaque
    // destination, which the paper laid first in ComposePainting provides. Black at alpha 128 over
    // white gives 127.
    const float a = src[3] / 255.0f;
    for (int k = 0; k < 3; ++k)
        dst[k] = static_cast<std::uint8_t>(std::lround(src[k] * a + float(dst[k]) * (1 - a)));
    dst[3] = static_cast<std::uint8_t>(std::lround(src[3] + float(dst[3]) * (1 - a)));
}

// The texel colour at texture coordinates (in texels, centres at +0.5), clamped to the edge.
void Bilinear(const engine::Image& im, float tx, float ty, float out[4]) {
    // Moves texel centres onto whole numbers. A tx of 0.5 reads texel 0 alone; 0.2 falls between
    // texels -1 and 0, which both clamp to 0 and give the edge colour.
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
    // Written as not-greater-than-zero so that a NaN size is turned away too, before the divisions
    // below.
    if (!s.sprite || !engine::HasValidSize(*s.sprite) || !(s.size.x > 0) || !(s.size.y > 0)) return;
    const float left = s.centre.x - s.size.x / 2, bottom = s.centre.y - s.size.y / 2;
    // Clipped to the sheet before any whole number is taken, so no position can overflow one.
    const auto first = [](float edge, int size) {
        // A left edge at 2.3 starts at pixel 2, whose centre is 2.5; an edge at 2.6 starts at
        // pixel 3.
        return int(std::clamp(std::ceil(edge - 0.5f), 0.0f, float(size)));
    };
    const auto last = [](float edge, int size) {
        // A right edge at 5.5 ends at pixel 4, as a centre lying exactly on the edge is left out.
        // A quad wholly off the sheet gets a last pixel before its first, so the loops do not run.
        return int(std::clamp(std::ceil(edge - 0.5f), 0.0f, float(size))) - 1;
    };
    // Pixels whose centres lie inside the quad, as the rasteriser takes them.
    const int x0 = first(left, out.width), x1 = last(left + s.size.x, out.width);
    const int y0 = first(bottom, out.height), y1 = last(bottom + s.size.y, out.height);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // The pixel centre as a fraction of the quad, scaled to texels below. A sprite 100
            // wide drawn 50 wide moves on 2 texels per pixel.
            const float u = (float(x) + 0.5f - left) / s.size.x;
            const float v = (float(y) + 0.5f - bottom) / s.size.y;
            float texel[4];
            Bilinear(*s.sprite, u * float(s.sprite->width), v * float(s.sprite->height), texel);
            Over(&out.rgba[(std::size_t(y) * std::size_t(out.width) + std::size_t(x)) * 4], texel);
        }
}

// A pack id as part of a file name: letters, digits, '-' and '_' only, so no stored name can
// reach outside the folder or hide the file.
std::string FileNamePart(const std::string& pack) {
    // "my pack/1" becomes "my_pack_1". Two packs can end up with the same part; the attempt number
    // then keeps their files apart.
    std::string out = pack.substr(0, 64);
    for (char& c : out)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return out.empty() ? "painting" : out;
}

std::vector<SavedPainting> FindSaved(const engine::PreferencesStore& store) {
    std::vector<SavedPainting> out;
    for (const ListedPainting& listed : PaintingStore(store).List()) out.push_back(listed.painting);
    return out;
}

}  // namespace

engine::Image ComposePainting(const engine::Image& painting, const engine::Image& picture,
                              std::span<const PlacedStamp> stamps) {
    engine::Image out = engine::MakeImage(painting.width, painting.height);
    // An invalid painting gives back the image as made, before any pixel is read.
    if (!engine::HasValidSize(painting)) return out;
    for (std::size_t i = 0; i < out.rgba.size(); i += 4)
        std::copy(kPaper.begin(), kPaper.end(), out.rgba.begin() + std::ptrdiff_t(i));
    // The loop below reads both images with one index, so the outlines are used only when the
    // sizes match. Passing an empty picture is how Write asks for no outlines.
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
    // Only the pack goes through FileNamePart. The date is used as given, so it must already suit
    // a file name, as the text from TodayForFileNames does.
    std::string name = FileNamePart(painting.pack) + "-" + std::to_string(painting.picture) + "-" +
                       std::string(date);
    if (attempt > 1) name += "-" + std::to_string(attempt);
    return name + ".png";
}

// The content and the store are held by reference and must outlive the export. Paintings saved
// after this point are not picked up.
PaintingExport::PaintingExport(const engine::Resources& content,
                               const engine::PreferencesStore& store, fs::path folder,
                               std::string date)
    : content_(content),
      store_(store),
      folder_(std::move(folder)),
      date_(std::move(date)),
      paintings_(FindSaved(store)) {}

bool PaintingExport::OpenFolder(std::string* why) {
    std::error_code ec;
    // The error is not looked at here, because the check that follows settles it for a new and an
    // existing folder alike.
    fs::create_directories(folder_, ec);
    if (!fs::is_directory(folder_, ec)) {
        if (why) *why = folder_.string() + " is not a folder that can be made";
        return false;
    }
    // Adding a file to a folder needs both write and search permission on it.
    if (::access(folder_.c_str(), W_OK | X_OK) != 0) {
        if (why) *why = folder_.string() + " cannot be written to (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

bool PaintingExport::WriteNext() {
    if (next_ >= paintings_.size()) return false;
    switch (Write(paintings_[next_])) {
        case Outcome::Written:
            break;
        case Outcome::Incomplete:
            ++incomplete_;
            break;
        case Outcome::Failed:
            ++failed_;
            break;
    }
    // Moves on whatever the outcome, so a failed painting is not tried again and WriteAll comes to
    // an end. done() therefore counts failures too.
    ++next_;
    return true;
}

PaintingExport::Outcome PaintingExport::Write(const SavedPainting& saved) {
    // A stored name can be of any length: the log quotes a bounded part of it.
    const std::string label =
        engine::LogExcerpt(saved.pack, 64) + " picture " + std::to_string(saved.picture);
    const PaintingLoad stored = PaintingStore(store_).Load(saved);
    if (!stored.pixels) {
        engine::LogWarning("Export: the saved painting of " + label + " is " +
                           (stored.problem.empty() ? "empty" : stored.problem) +
                           "; it is skipped.");
        return Outcome::Failed;
    }
    const engine::Image& painting = *stored.pixels;
    bool whole = true;
    const std::string picturePath =
        "packs/" + saved.pack + "/game_paint_" + std::to_string(saved.picture);
    // For the log only, with the pack name cut short; the load above uses the full path.
    const std::string pictureName = "packs/" + engine::LogExcerpt(saved.pack, 64) + "/game_paint_" +
                                    std::to_string(saved.picture);
    auto picture = content_.LoadImage(picturePath);
    if (!picture || picture->width != painting.width || picture->height != painting.height) {
        engine::LogWarning("Export: the picture of " + label + " (" + pictureName + ") is " +
                           (picture ? "not the painting's size" : "missing from the content") +
                           "; it is written without its outlines.");
        // An empty image fails ComposePainting's size check, which leaves the outlines out, and it
        // also gives `picture` a value to dereference later.
        picture = engine::Image{};
        whole = false;
    }
    // Each sprite found is loaded once. `placed` points into this map, which works because a
    // std::map does not move its entries as others are added; the map must also outlive the
    // ComposePainting call.
    std::map<std::string, engine::Image> sprites;
    std::vector<PlacedStamp> placed;
    // A painting stored without stamp text gets an empty list and still counts as whole; only text
    // that cannot be parsed makes it incomplete.
    const auto stamps = StampArrayFromJson(stored.stamps.value_or(R"({"stamps":[]})"));
    if (!stamps) {
        engine::LogWarning("Export: the stamps of " + label +
                           " cannot be read; it is written without them.");
        whole = false;
    }
    std::vector<CanvasStamp> ordered = stamps ? stamps->stamps : std::vector<CanvasStamp>{};
    // Later stamps are drawn on top, matching the depth UpdatePosition gives them. The sort is
    // stable, so stamps of equal order keep their stored sequence.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    const float kx = float(painting.width) / kSheetUnits;
    const float ky = float(painting.height) / kSheetUnits;
    for (const auto& s : ordered) {
        // Far off the sheet, it would not show on the screen either.
        if (!IsSaneStampPosition(s.pos)) {
            engine::LogWarning("Export: " + label + " has a stamp \"" + engine::LogExcerpt(s.name) +
                               "\" at no place on the sheet; it is left out.");
            // `whole` is left alone here: a stamp at no sane place does not make the file
            // incomplete, unlike a missing sprite.
            continue;
        }
        auto it = sprites.find(s.name);
        if (it == sprites.end()) {
            auto image = content_.LoadImage("ui/paint/stamps/" + s.name);
            if (!image) {
                engine::LogWarning("Export: " + label + " has a stamp \"" +
                                   engine::LogExcerpt(s.name) +
                                   "\" the content lacks; it is left out.");
                whole = false;
                // A missing sprite is not remembered, so each further stamp of that name is looked
                // up and logged again.
                continue;
            }
            it = sprites.emplace(s.name, std::move(image).value()).first;
        }
        const engine::Image& sprite = it->second;
        // Moves the origin from the sheet's centre to its bottom-left corner, then scales to
        // pixels. On a painting 900 wide kx is 0.5, so a stamp at x 0 lands at 450 and a sprite
        // 200 wide covers 100 pixels.
        placed.push_back({&sprite,
                          {(s.pos.x + kSheetUnits / 2) * kx, (s.pos.y + kSheetUnits / 2) * ky},
                          {float(sprite.width) * kx, float(sprite.height) * ky}});
    }
    const auto png = engine::EncodePng(ComposePainting(painting, *picture, placed));
    if (!png) {
        engine::LogWarning("Export: " + label + " could not be encoded; it is skipped.");
        return Outcome::Failed;
    }
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        const fs::path path = folder_ / PaintingFileName(saved, date_, attempt);
        // The write itself tells whether the name was free, with no separate check before it. Any
        // outcome but Written or Failed goes on to the next name.
        const engine::NewFileResult r = engine::WriteNewFile(path, *png);
        if (r.outcome == engine::NewFileOutcome::Written) {
            engine::LogInfo("Export: wrote " + path.string());
            written_.push_back(path);
            // Incomplete paintings are in `written_` as well, since their file exists.
            return whole ? Outcome::Written : Outcome::Incomplete;
        }
        if (r.outcome == engine::NewFileOutcome::Failed) {
            engine::LogWarning("Export: " + path.string() + " could not be written (" + r.why +
                               ")");
            return Outcome::Failed;
        }
    }
    engine::LogWarning("Export: every file name for " + label + " is taken; it is skipped.");
    return Outcome::Failed;
}

bool IsSaneStampPosition(engine::Vec2 pos) {
    // The sheet reaches 900 units from its centre and the limit is 1800, so a stamp at x 1000
    // passes; DrawStamp clips whatever part lies outside.
    return std::isfinite(pos.x) && std::isfinite(pos.y) && std::abs(pos.x) <= kSheetUnits &&
           std::abs(pos.y) <= kSheetUnits;
}

std::string TodayForFileNames() {
    const std::time_t now = std::time(nullptr);
    // localtime_r fills this local struct rather than the shared one localtime uses.
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = "";
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace paint
