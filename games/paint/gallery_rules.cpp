#include "games/paint/gallery_rules.h"

#include <algorithm>

namespace paint {

std::vector<ListedPainting> NewestFirst(std::vector<ListedPainting> paintings) {
    // The stored times are "YYYY-MM-DDTHH:MM:SSZ": their text order is their time order.
    std::stable_sort(paintings.begin(), paintings.end(),
                     [](const ListedPainting& a, const ListedPainting& b) {
                         if (a.savedAt.empty() != b.savedAt.empty()) return b.savedAt.empty();
                         return a.savedAt > b.savedAt;
                     });
    return paintings;
}

}  // namespace paint
