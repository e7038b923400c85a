/*
 * Compares each frame with the one before and reports the pixels where they may differ. Next
 * records the visible items with their keys, pixel rectangles and raw vertices, pairs old and new
 * in order, and marks the unmatched on a grid; pairs that look alike are compared triangle by
 * triangle. The two records then trade places, so Next must be given each frame that reaches the
 * screen, or Forget called. PlanRedraw is a separate step that settles between a partial and a
 * full redraw.
 */
#include "engine/render/damage_tracker.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/batcher.h"

namespace engine {
namespace {

// Drawn with the same material, texture, clip and layer: only the triangles may differ.
bool SameLookKeys(const ItemKey& a, const ItemKey& b) {
    // Evening out the vertex count leaves the key's own comparison to judge the rest.
    ItemKey x = a;
    x.vertexCount = b.vertexCount;
    return x == b;
}

}  // namespace

Damage PlanRedraw(std::vector<PixelRect> rects, const std::vector<Footprint>& batches, int width,
                  int height, const DamageLimits& limits) {
    // A whole frame draws each batch once, so the limit is never stricter than that: 30 batches
    // raise a limit of 20 to 30.
    const std::size_t mostCalls = std::max(limits.mostCalls, batches.size());
    rects = MergeRects(std::move(rects), limits.mostRects, mostCalls,
                       [&batches](const PixelRect& r) { return CallsToDraw(r, batches); });
    const double screen = double(width) * height;
    // A default Damage means a full redraw. On 1000 x 1000 pixels with a share of 0.6, that
    // happens above 600000.
    if (double(TotalArea(rects)) > limits.mostShare * screen) return Damage{};
    return Damage{false, std::move(rects)};
}

void DamageTracker::Frame::Record(const DrawList& list, int width, int height) {
    items.clear();
    // The whole list in one copy: items keep their places in it.
    CopyVertices(list.vertices(), vertices);
    for (const DrawItem& item : list.items()) {
        // Must come before BoundsOf, which expects a visible item.
        if (!Visible(list, item)) continue;
        Item record{KeyOf(item), item.firstVertex,
                    BoundsToPixels(BoundsOf(list, item), list.viewProjection, width, height),
                    HasPendingPixels(item)};
        // BoundsToPixels adds a spare pixel that can reach past the clip; cutting to the scissor
        // takes it off again.
        if (item.clip)
            record.pixels = Intersect(record.pixels,
                                      ClipToPixels(*item.clip, list.viewProjection, width, height));
        items.push_back(record);
    }
}

bool DamageTracker::SameLook(const Item& a, const Item& b) {
    // Equal triangles prove nothing while a texture is still to change, so a pending item is
    // damaged over its whole rectangle.
    return !a.pending && !b.pending && SameLookKeys(a.key, b.key);
}

// Triangle k of the old item against triangle k of the new one: a pixel that no differing
// triangle touches is covered by the same triangles in the same order as before.
void DamageTracker::DamageTriangles(const Item& a, const std::vector<UIVertex>& aVertices,
                                    const Item& b, const std::vector<UIVertex>& bVertices,
                                    const DrawList& list, int width, int height, DamageGrid& grid) {
    const UIVertex* va = &aVertices[a.firstVertex];
    const UIVertex* vb = &bVertices[b.firstVertex];
    const std::size_t na = a.key.vertexCount, nb = b.key.vertexCount;
    // The clip is the same for both; their pixels hold it already.
    const PixelRect clipA = a.pixels, clipB = b.pixels;
    // The longer item sets the count: with 6 old vertices and 9 new ones, two triangles are
    // compared and the third, where ca is 0, damages only its new place.
    for (std::size_t k = 0; k < std::max(na, nb); k += 3) {
        const std::size_t ca = k < na ? std::min<std::size_t>(3, na - k) : 0;
        const std::size_t cb = k < nb ? std::min<std::size_t>(3, nb - k) : 0;
        // Comparing bytes may report equal values stored differently, such as 0 and -0, which
        // costs some redraw but hides no change.
        if (ca == cb && std::memcmp(va + k, vb + k, ca * sizeof(UIVertex)) == 0) continue;
        const Mat4& view = list.viewProjection;
        // Both places are damaged: the old one to be erased, the new one to be drawn.
        if (ca) grid.Add(Intersect(VerticesToPixels(va + k, ca, view, width, height), clipA));
        if (cb) grid.Add(Intersect(VerticesToPixels(vb + k, cb, view, width, height), clipB));
    }
}

void DamageTracker::DamageBetween(const Frame& before, const Frame& now, const DrawList& list,
                                  int width, int height, DamageGrid& grid) {
    const std::vector<Item>&oldItems = before.items, &newItems = now.items;
    const auto same = [&](std::size_t i, std::size_t j) {
        const Item &a = oldItems[i], &b = newItems[j];
        // The keys go first: they include the vertex count, so the byte comparison then has one
        // length valid for both.
        return !b.pending && a.key == b.key &&
               std::memcmp(&before.vertices[a.firstVertex], &now.vertices[b.firstVertex],
                           a.key.vertexCount * sizeof(UIVertex)) == 0;
    };
    const ItemMatch match = MatchInOrder(oldItems.size(), newItems.size(), same);
    oldDone_.assign(oldItems.size(), false);
    newDone_.assign(newItems.size(), false);
    for (const auto& [i, j] : match.replaced) {
        if (!SameLook(oldItems[i], newItems[j])) continue;
        DamageTriangles(oldItems[i], before.vertices, newItems[j], now.vertices, list, width,
                        height, grid);
        // Marks the pair as dealt with, or the loops below would add both whole rectangles and
        // undo the finer result.
        oldDone_[i] = newDone_[j] = true;
    }
    for (std::size_t i = 0; i < oldItems.size(); ++i)
        if (!match.oldShared[i] && !oldDone_[i]) grid.Add(oldItems[i].pixels);
    for (std::size_t j = 0; j < newItems.size(); ++j)
        if (!match.newShared[j] && !newDone_[j]) grid.Add(newItems[j].pixels);
}

std::vector<PixelRect> DamageTracker::Next(const DrawList& list, int width, int height,
                                           int cellSize) {
    // Recorded even when the whole screen is damaged, because this record is what the next call
    // compares against.
    next_.Record(list, width, height);
    const ListSettings settings = ListSettings::Of(list, width, height);
    std::vector<PixelRect> damage;
    if (!valid_ || !(settings == settings_)) {
        damage.push_back({0, 0, width, height});
    } else {
        DamageGrid grid(width, height, cellSize);
        DamageBetween(last_, next_, list, width, height, grid);
        damage = grid.Rects();
    }
    valid_ = true;
    settings_ = settings;
    std::swap(last_, next_);
    return damage;
}

}  // namespace engine
