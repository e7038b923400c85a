#pragma once
// A contact sheet: pictures of screens, shrunk to thumbnails and laid out in rows on one page,
// for a person to look a whole screen size over at once.
#include <vector>

#include "engine/storage/image.h"

namespace contact_sheet {

// The picture shrunk (averaging the pixels each thumbnail pixel covers) so that its longer side
// is at most `longest` pixels; never enlarged.
engine::Image Shrink(const engine::Image& picture, int longest);

// The thumbnails in rows of `columns`, top-left first, `gap` pixels apart and around, on a
// plain grey page. Thumbnails of different sizes each take the largest one's cell.
engine::Image Compose(const std::vector<engine::Image>& thumbnails, int columns, int gap);

}  // namespace contact_sheet
