#include "engine/render/damage_tracker.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/batcher.h"

namespace engine {
namespace {

// Drawn with the same material, texture, clip and layer: only the triangles may differ.
bool SameLookKeys(const ItemKey& a, const ItemKey& b) {
    ItemKey x = a;
    x.vertexCount = b.vertexCount;
    return x == b;
}

}  // namespace

Damage PlanRedraw(std::vector<PixelRect> rects, const std::vector<Footprint>& batches, int width,
                  int height, const DamageLimits& limits) {
    const std::size_t mostCalls = std::max(limits.mostCalls, batches.size());
    rects = MergeRects(std::move(rects), limits.mostRects, mostCalls,
                       [&batches](const PixelRect& r) { return CallsToDraw(r, batches); });
    const double screen = double(width) * height;
    if (double(TotalArea(rects)) > limits.mostShare * screen) return Damage{};
    return Damage{false, std::move(rects)};
}

std::vector<DamageTracker::Item> DamageTracker::Record(const DrawList& list, int width, int height,
                                                       std::vector<UIVertex>& vertices) const {
    std::vector<Item> items;
    vertices.clear();
    for (const DrawItem& item : list.items()) {
        if (!Visible(list, item)) continue;
        Item record{KeyOf(item), vertices.size(),
                    BoundsToPixels(BoundsOf(list, item), list.viewProjection, width, height),
                    HasPendingPixels(item)};
        if (item.clip)
            record.pixels = Intersect(record.pixels,
                                      ClipToPixels(*item.clip, list.viewProjection, width, height));
        const auto first = list.vertices().begin() + item.firstVertex;
        vertices.insert(vertices.end(), first, first + item.vertexCount);
        items.push_back(record);
    }
    return items;
}

bool DamageTracker::SameLook(const Item& a, const Item& b) {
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
    for (std::size_t k = 0; k < std::max(na, nb); k += 3) {
        const std::size_t ca = k < na ? std::min<std::size_t>(3, na - k) : 0;
        const std::size_t cb = k < nb ? std::min<std::size_t>(3, nb - k) : 0;
        if (ca == cb && std::memcmp(va + k, vb + k, ca * sizeof(UIVertex)) == 0) continue;
        const Mat4& view = list.viewProjection;
        if (ca) grid.Add(Intersect(VerticesToPixels(va + k, ca, view, width, height), clipA));
        if (cb) grid.Add(Intersect(VerticesToPixels(vb + k, cb, view, width, height), clipB));
    }
}

std::vector<PixelRect> DamageTracker::Next(const DrawList& list, int width, int height,
                                           int cellSize) {
    std::vector<UIVertex> vertices;
    std::vector<Item> items = Record(list, width, height, vertices);
    const ListSettings settings = ListSettings::Of(list, width, height);
    const bool comparable = valid_ && settings == settings_;
    std::vector<PixelRect> damage;
    if (!comparable) {
        damage.push_back({0, 0, width, height});
    } else {
        const auto same = [&](std::size_t i, std::size_t j) {
            const Item &a = items_[i], &b = items[j];
            return !b.pending && a.key == b.key &&
                   std::memcmp(&vertices_[a.firstVertex], &vertices[b.firstVertex],
                               a.key.vertexCount * sizeof(UIVertex)) == 0;
        };
        const ItemMatch match = MatchInOrder(items_.size(), items.size(), same);
        DamageGrid grid(width, height, cellSize);
        std::vector<bool> oldDone(items_.size(), false), newDone(items.size(), false);
        for (const auto& [i, j] : match.replaced) {
            if (!SameLook(items_[i], items[j])) continue;
            DamageTriangles(items_[i], vertices_, items[j], vertices, list, width, height, grid);
            oldDone[i] = newDone[j] = true;
        }
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (!match.oldShared[i] && !oldDone[i]) grid.Add(items_[i].pixels);
        for (std::size_t j = 0; j < items.size(); ++j)
            if (!match.newShared[j] && !newDone[j]) grid.Add(items[j].pixels);
        damage = grid.Rects();
    }
    valid_ = true;
    settings_ = settings;
    items_ = std::move(items);
    vertices_ = std::move(vertices);
    return damage;
}

}  // namespace engine
