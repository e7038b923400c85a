/*
 * Undoes painting by keeping what each step replaced. DiffPixels turns a picture before and after
 * a change into a patch of old bytes, a step holds what it needs to go back, and PaintHistory
 * stacks the steps within limits on count and bytes. Undo takes the newest step first, and that
 * order matters: a patch is only right against the picture its own step left behind.
 */
#include "games/paint/paint_history.h"

#include <algorithm>
#include <cstring>

#include "games/paint/texture_painter.h"

namespace paint {

std::size_t PixelPatch::bytes() const {
    std::size_t n = 0;
    for (const Run& r : runs) n += r.before.size() + sizeof(Run);
    return n;
}

PixelPatch DiffPixels(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                      int width, RowRange rows) {
    PixelPatch patch;
    // Buffers of different sizes cannot be compared and give an empty patch, the same answer as no
    // change.
    if (width <= 0 || rows.empty() || before.size() != after.size()) return patch;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    const int height = static_cast<int>(before.size() / stride);
    const int first = std::max(rows.first, 0), last = std::min(rows.last, height - 1);
    for (int y = first; y <= last; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * stride;
        // One run per changed row, from the first changed pixel to the last, with unchanged ones
        // between them included. With width 4, changes at x 1 and 3 of row 1 save bytes 20 up to
        // 32, 12 in all.
        int lo = -1, hi = -1;
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 4;
            if (std::memcmp(&before[at], &after[at], 4) == 0) continue;
            if (lo < 0) lo = x;
            hi = x;
        }
        if (lo < 0) continue;
        const std::size_t from = row + static_cast<std::size_t>(lo) * 4;
        const std::size_t to = row + static_cast<std::size_t>(hi + 1) * 4;
        patch.runs.push_back({from,
                              {before.begin() + static_cast<std::ptrdiff_t>(from),
                               before.begin() + static_cast<std::ptrdiff_t>(to)}});
        if (patch.rows.empty()) patch.rows.first = y;
        patch.rows.last = y;
    }
    return patch;
}

void ApplyPatch(std::span<std::uint8_t> pixels, const PixelPatch& patch) {
    for (const PixelPatch::Run& r : patch.runs) {
        // Subtracting avoids the overflow that offset plus size could have; a run that does not
        // fit is skipped whole.
        if (r.offset > pixels.size() || r.before.size() > pixels.size() - r.offset) continue;
        std::copy(r.before.begin(), r.before.end(),
                  pixels.begin() + static_cast<std::ptrdiff_t>(r.offset));
    }
}

void FillStep::Undo(UndoTarget& target) {
    if (target.painter) target.painter->RestorePixels(patch_);
}

void StampStep::Undo(UndoTarget& target) {
    // Right only because steps are undone newest first: the last stamp is then this step's own.
    if (target.stamps) target.stamps->RemoveLastStamp();
}

void ClearStep::Undo(UndoTarget& target) {
    if (target.painter) target.painter->RestorePixels(patch_);
    if (!target.stamps || stamps_.empty()) return;
    target.stamps->RemoveAllStamps();
    target.stamps->LoadStamps(stamps_);
}

void PaintHistory::Push(std::unique_ptr<PaintStep> step) {
    if (!step) return;
    ++edits_;
    bytes_ += step->bytes();
    steps_.push_back(std::move(step));
    // The newest step always stays, even one larger than the budget on its own.
    while (steps_.size() > kMaxSteps || (steps_.size() > 1 && bytes_ > kMaxBytes)) {
        bytes_ -= steps_.front()->bytes();
        steps_.pop_front();
    }
}

bool PaintHistory::Undo(UndoTarget& target) {
    if (steps_.empty()) return false;
    std::unique_ptr<PaintStep> step = std::move(steps_.back());
    steps_.pop_back();
    // Undo raises the count too, so AutosaveClock, which compares counts, sees an undone painting
    // as changed: one push and one undo give 2, not 0.
    ++edits_;
    bytes_ -= step->bytes();
    step->Undo(target);
    return true;
}

}  // namespace paint
