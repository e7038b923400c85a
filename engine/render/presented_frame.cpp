/*
 * Decides whether a new draw list would look the same as the last one remembered. Compare tests
 * the settings and pending pixels before it walks items and vertices. Remember replaces the whole
 * reference copy, so it belongs after the frame has been presented.
 */
#include "engine/render/presented_frame.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// A texture whose pixels changed since its last upload draws differently from the same list.
bool AnyPendingPixels(const DrawList& list) {
    return std::any_of(list.items().begin(), list.items().end(),
                       [](const DrawItem& item) { return HasPendingPixels(item); });
}

}  // namespace

// Walks both lists in step, skipping items of the other kind. If A, snow, B was remembered and A,
// B comes now, the ordinary items match but the ambient ones do not, giving AmbientOnly.
bool PresentedFrame::Matches(const DrawList& list, bool ambient) const {
    const auto ofKind = [ambient](const Item& item) { return item.ambient == ambient; };
    auto next = std::find_if(items_.begin(), items_.end(), ofKind);
    for (const DrawItem& item : list.items()) {
        if (item.ambient != ambient) continue;
        // Equal keys hold equal vertex counts, within the remembered vertices.
        if (next == items_.end() || !(next->key == KeyOf(item)) ||
            std::memcmp(&vertices_[next->firstVertex], &list.vertices()[item.firstVertex],
                        item.vertexCount * sizeof(UIVertex)) != 0)
            return false;
        next = std::find_if(next + 1, items_.end(), ofKind);
    }
    // Remembered items left over mean that something has disappeared.
    return next == items_.end();
}

FrameChange PresentedFrame::Compare(const DrawList& list, int width, int height) const {
    if (!valid_ || !(ListSettings::Of(list, width, height) == settings_) ||
        AnyPendingPixels(list) || !Matches(list, false))
        return FrameChange::Content;
    return Matches(list, true) ? FrameChange::None : FrameChange::AmbientOnly;
}

void PresentedFrame::Remember(const DrawList& list, int width, int height) {
    valid_ = true;
    settings_ = ListSettings::Of(list, width, height);
    items_.clear();
    for (const DrawItem& item : list.items())
        items_.push_back({KeyOf(item), item.firstVertex, item.ambient});
    // The vertices are copied whole, so each stored firstVertex still points at the right place.
    CopyVertices(list.vertices(), vertices_);
}

}  // namespace engine
