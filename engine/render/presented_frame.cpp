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

bool PresentedFrame::Part::Matches(const DrawList& list, bool ambient) const {
    std::size_t index = 0, vertex = 0;
    for (const DrawItem& item : list.items()) {
        if (item.ambient != ambient) continue;
        if (index >= items.size() || !(items[index] == KeyOf(item))) return false;
        if (vertex + item.vertexCount > vertices.size() ||
            std::memcmp(&vertices[vertex], &list.vertices()[item.firstVertex],
                        item.vertexCount * sizeof(UIVertex)) != 0)
            return false;
        ++index;
        vertex += item.vertexCount;
    }
    return index == items.size();
}

void PresentedFrame::Part::Take(const DrawList& list, bool ambient) {
    items.clear();
    vertices.clear();
    for (const DrawItem& item : list.items()) {
        if (item.ambient != ambient) continue;
        items.push_back(KeyOf(item));
        const auto first = list.vertices().begin() + item.firstVertex;
        vertices.insert(vertices.end(), first, first + item.vertexCount);
    }
}

FrameChange PresentedFrame::Compare(const DrawList& list, int width, int height) const {
    if (!valid_ || !(ListSettings::Of(list, width, height) == settings_) ||
        AnyPendingPixels(list) || !content_.Matches(list, false))
        return FrameChange::Content;
    return ambient_.Matches(list, true) ? FrameChange::None : FrameChange::AmbientOnly;
}

void PresentedFrame::Remember(const DrawList& list, int width, int height) {
    valid_ = true;
    settings_ = ListSettings::Of(list, width, height);
    content_.Take(list, false);
    ambient_.Take(list, true);
}

}  // namespace engine
