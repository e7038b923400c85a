/*
 * Stateless helpers that link a tap to a difference slot and a slot back to a place on screen. A
 * local point becomes fractions through RelativeInRect, CheckReference reads the red code there,
 * and SlotOfCode turns the code into a slot. In the other direction, FindCenterOfColor yields
 * fractions that PointInCorners can map onto a quad. Red and green are separate channels with
 * separate uses: red is sampled by position, green is searched by value.
 */
#include "games/differences/reference_map.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace differences {

int CheckReference(const engine::Texture* reference, engine::Vec2 relativePosition) {
    // Returning 0 for an empty map reads as "no difference", since 0 lies below kFirstCode; it
    // also keeps the clamps below from getting an upper bound of -1.
    if (!reference || reference->width() <= 0 || reference->height() <= 0) return 0;
    const int w = reference->width(), h = reference->height();
    // Truncation toward zero, as the map's authors expect; the clamp only guards taps that
    // rounding puts a hair outside the picture.
    const int x =
        std::clamp(static_cast<int>(relativePosition.x * float(std::max(0, w - 1))), 0, w - 1);
    const int y =
        std::clamp(static_cast<int>(relativePosition.y * float(std::max(0, h - 1))), 0, h - 1);
    return reference->GetPixel(x, y).r;
}

engine::Vec2 FindCenterOfColor(const engine::Texture* reference, int colorIndex) {
    // An 8-bit green equals colorIndex / 255 in single precision exactly when the bytes are
    // equal, so codes outside 0..255 never match.
    if (!reference || colorIndex < 0 || colorIndex > 255) return {0, 0};
    const int w = reference->width(), h = reference->height();
    // Four bytes per pixel, with green at offset 1.
    const std::uint8_t* pixels = reference->data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixels[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4 + 1] == colorIndex)
                return {float(x) / float(w), float(y) / float(h)};
    // The same value results from a match on the very first pixel, so callers cannot tell the two
    // cases apart.
    return {0, 0};
}

std::optional<int> SlotOfCode(int code) {
    // Without this test, codes 81 to 99 would divide to 0 and count as slot 0.
    if (code < kFirstCode) return std::nullopt;
    // Code 137 gives 37 / 20 = slot 1; the highest byte, 255, gives slot 7.
    return (code - kFirstCode) / kCodesPerSlot;
}

std::vector<bool> CodedSlots(const engine::Texture* reference, int slots) {
    std::vector<bool> coded(static_cast<std::size_t>(std::max(slots, 0)), false);
    if (!reference || !reference->data()) return coded;
    const std::size_t pixels = std::size_t(reference->width()) * std::size_t(reference->height());
    const std::uint8_t* rgba = reference->data();
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::optional<int> slot = SlotOfCode(rgba[i * 4]);
        // Codes of slots past the requested count are skipped, which keeps the index inside the
        // vector.
        if (slot && *slot < slots) coded[std::size_t(*slot)] = true;
    }
    return coded;
}

std::optional<engine::Vec2> RelativeInRect(engine::Vec2 localPoint, engine::Vec2 size,
                                           engine::Vec2 pivot) {
    // Rejects zero and NaN sizes before the division; negative sizes pass.
    if (!(std::fabs(size.x) > 0) || !(std::fabs(size.y) > 0)) return std::nullopt;
    // For size 200 x 100 and a centred pivot, the point (50, -25) gives (0.75, 0.25). The result
    // is not clamped, so points outside the rectangle fall outside 0..1.
    return engine::Vec2{(localPoint.x + size.x * pivot.x) / size.x,
                        (localPoint.y + size.y * pivot.y) / size.y};
}

engine::Vec3 PointInCorners(const engine::Vec3 corners[4], engine::Vec2 relativePosition) {
    const float u = std::clamp(relativePosition.x, 0.0f, 1.0f);
    const float v = std::clamp(relativePosition.y, 0.0f, 1.0f);
    // Interpolates along the bottom and top edges by u, then between those two points by v.
    const engine::Vec3 bottom = corners[0] + (corners[3] - corners[0]) * u;
    const engine::Vec3 top = corners[1] + (corners[2] - corners[1]) * u;
    return bottom + (top - bottom) * v;
}

}  // namespace differences
