// The paint game's stored stamps: {"stamps":[{"name":..,"pos":{"x":..,"y":..},"order":..}]}.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/paint/game_paint_canvas.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto stamps = StampArrayFromJson(text);
    if (!stamps) return 0;
    for (const auto& s : stamps->stamps) Check(std::isfinite(s.pos.x) && std::isfinite(s.pos.y));

    // What was read is stored again as text that reads back the same.
    const auto again = StampArrayFromJson(StampArrayToJson(*stamps));
    Check(again && again->stamps.size() == stamps->stamps.size());
    for (std::size_t i = 0; i < stamps->stamps.size(); ++i) {
        const auto &a = stamps->stamps[i], &b = again->stamps[i];
        Check(a.name == b.name && a.pos.x == b.pos.x && a.pos.y == b.pos.y && a.order == b.order);
    }
    return 0;
}
