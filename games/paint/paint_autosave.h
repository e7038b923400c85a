#pragma once
// When a painting keeps itself: a few seconds after the child's last change, never while a
// finger is still drawing, and never when nothing changed since the last save (an unchanged
// painting is not written again).
#include <cstdint>

namespace paint {

class AutosaveClock {
  public:
    static constexpr double kQuietSeconds = 3;

    // The painting as loaded, with the history's edit count then: nothing to keep yet.
    void Start(std::uint64_t edits, double now) {
        edits_ = savedEdits_ = edits;
        lastChange_ = now;
    }
    // Called every frame with the history's edit count.
    void Watch(std::uint64_t edits, double now) {
        if (edits == edits_) return;
        edits_ = edits;
        lastChange_ = now;
    }
    // Changes since the last save.
    bool changed() const { return edits_ != savedEdits_; }
    // Changes the pause will save (not those whose save just failed).
    bool pending() const { return changed() && edits_ != failedEdits_; }
    bool Due(double now, bool drawing) const { return pending() && !drawing && Wait(now) <= 0; }
    // Seconds until Due, once the finger is off; 0 when already due.
    double Wait(double now) const {
        const double left = lastChange_ + kQuietSeconds - now;
        return left > 0 ? left : 0;
    }
    // What the history held when the save took its copy is on disk.
    void Saved(std::uint64_t edits) { savedEdits_ = edits; }
    // A save of what the history held then failed: not tried by itself again until the next
    // change (a store that refuses would otherwise be asked every frame).
    void Failed(std::uint64_t edits) { failedEdits_ = edits; }

  private:
    std::uint64_t edits_ = 0;
    std::uint64_t savedEdits_ = 0;
    std::uint64_t failedEdits_ = ~std::uint64_t{0};
    double lastChange_ = 0;
};

}  // namespace paint
