// The paint game's stored stamps: {"stamps":[{"name":..,"pos":{"x":..,"y":..},"order":..}]}, and
// the cap that loading puts on them.
#include <algorithm>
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

    // Loading keeps at most the screen's limit, the first ones, in their order.
    const std::size_t room = size % 200;
    auto kept = *again;
    const std::size_t dropped = KeepFirstStamps(kept, room);
    Check(kept.stamps.size() == std::min(room, again->stamps.size()));
    Check(dropped == again->stamps.size() - kept.stamps.size());
    for (std::size_t i = 0; i < kept.stamps.size(); ++i)
        Check(kept.stamps[i].order == again->stamps[i].order);
    return 0;
}
