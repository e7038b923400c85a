#pragma once
// The order the child's paintings are shown in the gallery.
#include <vector>

#include "games/paint/painting_store.h"

namespace paint {

// Newest save first; saves made before dates were kept come after every dated one, in the
// store's order.
std::vector<ListedPainting> NewestFirst(std::vector<ListedPainting> paintings);

}  // namespace paint
