/*
 * Keeps packs as folders whose names carry their state: a plain id is a finished pack, and the two
 * hidden prefixes mark one being made or removed. CreatePhotoPack fills a hidden folder and
 * renames it last; DeletePhotoPack renames first and removes after. ListPhotoPacks clears what
 * either left behind, so it must not run while a pack is being made. ReadPack works out from the
 * files themselves which photos can still be used.
 */
#include "packs/photo_pack_store.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/json.h"
#include "engine/storage/png.h"
#include "packs/photo_rules.h"

namespace photo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIdPrefix = "photos_";
constexpr std::string_view kNewPrefix = ".new-";
constexpr std::string_view kGonePrefix = ".gone-";
constexpr const char* kRecord = "pack.json";
constexpr std::uintmax_t kMaxRecordBytes = 64 * 1024;

// Every file of a pack is new in its hidden folder; one already there means something else
// writes it, so the pack is not made.
bool WriteFile(const fs::path& file, std::span<const std::uint8_t> bytes) {
    const engine::NewFileResult written = engine::WriteNewFile(file, bytes);
    if (written.outcome == engine::NewFileOutcome::Written) return true;
    engine::LogError(
        "Photo packs: cannot write " + file.filename().string() + ": " +
        (written.outcome == engine::NewFileOutcome::NameTaken ? "the name is taken" : written.why));
    return false;
}

bool WritePicture(const fs::path& folder, const std::string& asset, const engine::Image& image) {
    const auto png = engine::EncodePng(image);
    return png && WriteFile(folder / (asset + ".png"), *png);
}

// Gives 7 for "photos_7" and nothing for "photos_", "photos_07", "photos_7x" or a number too big
// for an int. Refusing a leading zero means two folder names cannot share one number.
std::optional<int> IdNumber(std::string_view name) {
    if (name.substr(0, kIdPrefix.size()) != kIdPrefix) return std::nullopt;
    const std::string_view digits = name.substr(kIdPrefix.size());
    int n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || digits[0] == '0' || ec != std::errc() ||
        end != digits.data() + digits.size() || n <= 0)
        return std::nullopt;
    return n;
}

// The number after every pack's, hidden leftovers' included.
int NextNumber(const fs::path& packsFolder) {
    int highest = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(packsFolder, ec)) {
        std::string name = entry.path().filename().string();
        // With photos_3 and .gone-photos_9 in the folder the highest is 9 and the next pack is 10,
        // so a new pack's name does not meet a leftover's.
        for (std::string_view prefix : {kNewPrefix, kGonePrefix})
            if (name.rfind(prefix, 0) == 0) name.erase(0, prefix.size());
        if (auto n = IdNumber(name)) highest = std::max(highest, *n);
    }
    return highest + 1;
}

// Needs the exact pixel size as well as a whole ending, so a file cut short does not count.
bool HasShape(const fs::path& file, PictureShape shape) {
    const auto size = engine::ReadPngSize(file);
    return size && size->first == shape.width && size->second == shape.height &&
           engine::PngEndsWhole(file);
}

PhotoPack ReadPack(const fs::path& packsFolder, const PackId& id) {
    PhotoPack pack{id, {}, {}, {}};
    const fs::path folder = packsFolder / id.id();
    int photos = kMaxPhotos;  // without a record, whatever photos are there
    std::optional<engine::Json> record;
    if (auto bytes = engine::ReadFileBounded(folder / kRecord, kMaxRecordBytes))
        record = engine::ParseJson(std::string(bytes->begin(), bytes->end()));
    if (record && record->is_object()) {
        pack.name = engine::GetString(*record, "name");
        // A count outside the range is pulled into it: 40 is read as 12, -2 as 0.
        photos = std::clamp(engine::GetInt(*record, "photos", kMaxPhotos), 0, kMaxPhotos);
    } else {
        pack.problems.push_back("its record is damaged");
    }
    // A photo needs both its puzzle and its card picture. With 5 recorded and photo 3's card gone,
    // usable becomes 1, 2, 4, 5 and problems names photo 3; the numbers are not closed up, since
    // they are also part of the file names.
    for (int n = 1; n <= photos; ++n) {
        const std::string number = std::to_string(n);
        if (HasShape(folder / ("game_puzzle_" + number + ".png"), kPuzzleShape) &&
            HasShape(folder / ("game_memory_" + number + ".png"), kCardShape))
            pack.usable.push_back(n);
        else if (record)
            pack.problems.push_back("photo " + number + " is damaged or missing");
    }
    // PhotoPacks::GetSprite searches the problems for the word "icon" to know that this picture is
    // bad, so the word must stay here and out of the other texts.
    if (!HasShape(folder / "pack_icon.png", kIconShape))
        pack.problems.push_back("its icon is damaged");
    return pack;
}

}  // namespace

bool IsPhotoPackId(const std::string& id) {
    return IdNumber(id).has_value();
}

fs::path PhotoPacksFolder(const fs::path& dataFolder) {
    return dataFolder / "photo_packs";
}

fs::path PhotoPackFile(const fs::path& packsFolder, const PackId& id, const std::string& asset) {
    return packsFolder / id.id() / (asset + ".png");
}

std::vector<PhotoPack> ListPhotoPacks(const fs::path& packsFolder) {
    std::vector<std::pair<int, PackId>> ids;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(packsFolder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kNewPrefix, 0) == 0 || name.rfind(kGonePrefix, 0) == 0) {
            engine::LogWarning("Photo packs: removing " + name + ", left by an interrupted run.");
            std::error_code removeError;
            fs::remove_all(entry.path(), removeError);
            continue;
        }
        std::error_code typeError;
        if (auto n = IdNumber(name); n && entry.is_directory(typeError))
            ids.emplace_back(*n, PackId(name));
    }
    // Sorted by number because the folder is read in no set order, and by name photos_10 would
    // come before photos_9.
    std::sort(ids.begin(), ids.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<PhotoPack> packs;
    for (const auto& [number, id] : ids) {
        // A pack with no usable photo is returned as well, so that PhotoPacks can list it as
        // damaged.
        PhotoPack pack = ReadPack(packsFolder, id);
        for (const std::string& problem : pack.problems)
            engine::LogWarning("Photo pack " + id.id() + ": " + problem + ".");
        packs.push_back(std::move(pack));
    }
    return packs;
}

engine::Result<PhotoPack> CreatePhotoPack(const fs::path& packsFolder, const std::string& name,
                                          const std::vector<PhotoPictures>& photos) {
    using R = engine::Result<PhotoPack>;
    if (photos.size() < std::size_t(kMinPhotos) || photos.size() > std::size_t(kMaxPhotos))
        return R::Fail("a pack takes " + std::to_string(kMinPhotos) + " to " +
                       std::to_string(kMaxPhotos) + " photos, not " +
                       std::to_string(photos.size()));
    std::error_code ec;
    fs::create_directories(packsFolder, ec);
    const PackId id(std::string(kIdPrefix) + std::to_string(NextNumber(packsFolder)));
    const fs::path hidden = packsFolder / (std::string(kNewPrefix) + id.id());
    fs::remove_all(hidden, ec);
    // create_directory also gives false when the folder exists already, so a leftover that
    // remove_all could not clear stops the creation here.
    if (!fs::create_directory(hidden, ec))
        return R::Fail("cannot write in " + packsFolder.string());

    bool written = WritePicture(hidden, "pack_icon", photos.front().icon) &&
                   WritePicture(hidden, "game_memory_back", PhotoCardBack());
    PhotoPack pack{id, name, {}, {}};
    for (std::size_t i = 0; written && i < photos.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        written = WritePicture(hidden, "game_puzzle_" + number, photos[i].puzzle) &&
                  WritePicture(hidden, "game_memory_" + number, photos[i].card);
        pack.usable.push_back(static_cast<int>(i + 1));
    }
    // `photos` is the count ReadPack later checks up to, so it must match the numbers used in the
    // file names.
    engine::Json record = {{"name", name}, {"photos", photos.size()}};
    const std::string text = engine::DumpJson(record);
    // The record goes in after the pictures, and the folder is synced before the rename, so the
    // final name is given only to finished contents.
    written = written &&
              WriteFile(hidden / kRecord,
                        {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}) &&
              engine::SyncFolder(hidden);
    if (written) fs::rename(hidden, packsFolder / id.id(), ec);
    if (!written || ec || !engine::SyncFolder(packsFolder)) {
        fs::remove_all(hidden, ec);
        return R::Fail("cannot write the pack's pictures in " + packsFolder.string());
    }
    return pack;
}

bool DeletePhotoPack(const fs::path& packsFolder, const PackId& id) {
    // A built-in pack's id is refused, and the name put into the paths below is sure to be the
    // prefix and a number alone.
    if (!IsPhotoPackId(id.id())) return false;
    // Out of sight first, then removed: a kill in between leaves a leftover, not half a pack.
    const fs::path gone = packsFolder / (std::string(kGonePrefix) + id.id());
    std::error_code ec;
    fs::rename(packsFolder / id.id(), gone, ec);
    if (ec) {
        engine::LogError("Photo packs: cannot delete " + id.id() + ": " + ec.message());
        return false;
    }
    engine::SyncFolder(packsFolder);
    // The rename has already taken the pack out of the list, so failing to remove the files is
    // only logged and the result stays true; ListPhotoPacks tries again later.
    fs::remove_all(gone, ec);
    if (ec) engine::LogWarning("Photo packs: " + gone.string() + " is left: " + ec.message());
    return true;
}

engine::Image PhotoCardBack() {
    // Warm diagonal stripes with a ring of dots, so every card looks alike from the back.
    const PictureShape s = kCardShape;
    engine::Image back = engine::MakeImage(s.width, s.height);
    const float cx = s.width / 2.0f, cy = s.height / 2.0f;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const bool stripe = ((x + y) / 32) % 2 == 0;
            engine::Rgba c =
                stripe ? engine::Rgba{255, 150, 60, 255} : engine::Rgba{255, 186, 90, 255};
            const float r = std::hypot(x - cx, y - cy);
            if (r < 70) c = {255, 246, 220, 255};
            const float angle = std::atan2(y - cy, x - cx);
            // Adding a full turn keeps fmod's input positive; `dot` is then the angle from the
            // middle of a 30 degree sector, running from -0.2618 to 0.2618.
            const float dot = std::fmod(angle + 6.2832f, 0.5236f) - 0.2618f;  // 12 around
            // Multiplying by 130 turns that angle into a length along the ring, so a dot reaches
            // 18 pixels each way from its centre, both outwards and around.
            if (std::abs(r - 130) < 18 && std::abs(dot * 130) < 18) c = {255, 246, 220, 255};
            engine::SetPixel(back, x, y, c);
        }
    }
    return back;
}

}  // namespace photo
