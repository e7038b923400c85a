/*
 * Works on rectangles alone and keeps no state between calls. The results are indices into the
 * caller's `places`, so they hold only as long as that list is unchanged. StepInOrder walks an
 * order such as ReadingOrder makes, while NearestInDirection compares the places directly and pays
 * no heed to their groups.
 */
#include "shell/focus_rules.h"

#include <algorithm>
#include <cmath>

std::vector<std::size_t> ReadingOrder(std::span<const FocusPlace> places, bool rightToLeft) {
    std::vector<std::size_t> byHeight(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) byHeight[i] = i;
    // Top first: screen y grows upwards.
    std::stable_sort(byHeight.begin(), byHeight.end(), [&](std::size_t a, std::size_t b) {
        // The group is the first key so that each group stays in one run; the cutting into lines
        // below only looks at neighbours in this order.
        if (places[a].group != places[b].group) return places[a].group < places[b].group;
        return places[a].rect.center().y > places[b].rect.center().y;
    });
    std::vector<std::size_t> order;
    order.reserve(places.size());
    std::size_t lineStart = 0;
    while (lineStart < byHeight.size()) {
        // Each place is measured against the line's first, not the one before it, so a staircase
        // does not run together into one line. With places 10 high centred at 100, 96 and 92, the
        // second joins the first, but the third starts a new line.
        const FocusPlace& first = places[byHeight[lineStart]];
        std::size_t lineEnd = lineStart + 1;
        while (lineEnd < byHeight.size()) {
            const FocusPlace& p = places[byHeight[lineEnd]];
            const auto within = [](const FocusPlace& a, const FocusPlace& b) {
                const float y = a.rect.center().y;
                return y >= b.rect.y && y <= b.rect.yMax();
            };
            if (p.group != first.group || (!within(p, first) && !within(first, p))) break;
            ++lineEnd;
        }
        std::vector<std::size_t> line(byHeight.begin() + std::ptrdiff_t(lineStart),
                                      byHeight.begin() + std::ptrdiff_t(lineEnd));
        // Stable, so places with the same x keep their order from the top down.
        std::stable_sort(line.begin(), line.end(), [&](std::size_t a, std::size_t b) {
            const float xa = places[a].rect.center().x, xb = places[b].rect.center().x;
            return rightToLeft ? xa > xb : xa < xb;
        });
        order.insert(order.end(), line.begin(), line.end());
        lineStart = lineEnd;
    }
    return order;
}

std::optional<std::size_t> StepInOrder(std::span<const std::size_t> order,
                                       std::optional<std::size_t> current, int step) {
    if (order.empty()) return std::nullopt;
    const auto at = current ? std::find(order.begin(), order.end(), *current) : order.end();
    // No current place and one that has left the order are treated alike: the first is returned,
    // even for a step backwards.
    if (at == order.end()) return order.front();
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t i = (at - order.begin() + step) % n;
    // The remainder keeps its sign in C++: from position 0 of 3, a step of -1 gives -1, which
    // becomes 2.
    if (i < 0) i += n;
    return order[std::size_t(i)];
}

std::optional<std::size_t> NearestInDirection(std::span<const FocusPlace> places, std::size_t from,
                                              FocusDirection direction) {
    if (from >= places.size()) return std::nullopt;
    const engine::Vec2 origin = places[from].rect.center();
    std::optional<std::size_t> best;
    float bestCost = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i == from) continue;
        const engine::Vec2 d = places[i].rect.center() - origin;
        float along = 0, across = 0;
        switch (direction) {
            case FocusDirection::Up:
                along = d.y, across = d.x;
                break;
            case FocusDirection::Down:
                along = -d.y, across = d.x;
                break;
            case FocusDirection::Left:
                along = -d.x, across = d.y;
                break;
            case FocusDirection::Right:
                along = d.x, across = d.y;
                break;
        }
        // A neighbour on the same line set a little lower is not "below".
        const bool vertical = direction == FocusDirection::Up || direction == FocusDirection::Down;
        const float size = vertical ? places[from].rect.height : places[from].rect.width;
        // From a place 80 high, another must lie more than 20 above or below. The half pixel keeps
        // out places with the same centre when `from` has no size.
        if (along <= std::max(0.5f, size / 4)) continue;
        // A place 100 along and level costs 100 and beats one 60 along but 30 aside, which costs
        // 120. On equal cost the earlier index stays.
        const float cost = along + 2 * std::fabs(across);
        if (!best || cost < bestCost) {
            best = i;
            bestCost = cost;
        }
    }
    return best;
}
