#pragma once
// Undo in the paint game: the last steps a child took (fills, strokes, stamps, clears), each able
// to put back what it changed. Pixel changes are kept as runs of the bytes they overwrote, so a
// small fill costs a few rows, not the whole page; the history also holds a byte budget and forgets
// its oldest steps beyond it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "games/paint/paint_pixels.h"

class TexturePainter;

namespace paint {

// The stamps an undo step takes back or puts back (the canvas holds them).
class StampLayer {
  public:
    virtual ~StampLayer() = default;
    virtual void RemoveLastStamp() = 0;
    virtual void RemoveAllStamps() = 0;
    // Places the stamps of their stored form.
    virtual void LoadStamps(const std::string& data) = 0;
};

// The bytes a change overwrote, as runs of changed pixels per row.
struct PixelPatch {
    struct Run {
        std::size_t offset = 0;  // in bytes from the start of the buffer
        std::vector<std::uint8_t> before;
    };
    std::vector<Run> runs;
    RowRange rows;  // the rows the runs lie in

    bool empty() const { return runs.empty(); }
    std::size_t bytes() const;
};

// Compares two RGBA buffers over the rows given: each row's first to last changed pixel becomes
// one run holding the `before` bytes.
PixelPatch DiffPixels(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                      int width, RowRange rows);
// Writes the patch's bytes back; runs that do not fit the buffer are skipped.
void ApplyPatch(std::span<std::uint8_t> pixels, const PixelPatch& patch);

// What an undo step works on; a step leaves alone what is missing.
struct UndoTarget {
    TexturePainter* painter = nullptr;
    StampLayer* stamps = nullptr;
};

class PaintStep {
  public:
    virtual ~PaintStep() = default;
    virtual void Undo(UndoTarget& target) = 0;
    // Memory the step keeps, for the history's budget.
    virtual std::size_t bytes() const = 0;
};

// A fill: the pixels it covered.
class FillStep : public PaintStep {
  public:
    explicit FillStep(PixelPatch patch) : patch_(std::move(patch)) {}
    void Undo(UndoTarget& target) override;
    std::size_t bytes() const override { return patch_.bytes(); }

  private:
    PixelPatch patch_;
};

// A brush stroke: the pixels it covered, put back as a fill's are.
class StrokeStep final : public FillStep {
  public:
    using FillStep::FillStep;
};

// A stamp placed: the last one goes again.
class StampStep : public PaintStep {
  public:
    void Undo(UndoTarget& target) override;
    std::size_t bytes() const override { return 0; }
};

// A clear: the painting it wiped and the stamps it removed (in their stored form).
class ClearStep : public PaintStep {
  public:
    ClearStep(PixelPatch patch, std::string stamps)
        : patch_(std::move(patch)), stamps_(std::move(stamps)) {}
    void Undo(UndoTarget& target) override;
    std::size_t bytes() const override { return patch_.bytes() + stamps_.size(); }

  private:
    PixelPatch patch_;
    std::string stamps_;
};

class PaintHistory {
  public:
    static constexpr std::size_t kMaxSteps = 20;
    // About five full clears of a 1024 x 768 page.
    static constexpr std::size_t kMaxBytes = 16u << 20;

    void Push(std::unique_ptr<PaintStep> step);
    // Takes back the newest step; false (and nothing changes) when there is none.
    bool Undo(UndoTarget& target);
    std::size_t size() const { return steps_.size(); }
    bool empty() const { return steps_.empty(); }
    std::size_t bytes() const { return bytes_; }
    // Steps pushed or taken back so far, forgotten ones included: it moves with every change
    // to the painting, so a save can tell whether there is anything new to keep.
    std::uint64_t edits() const { return edits_; }

  private:
    std::deque<std::unique_ptr<PaintStep>> steps_;
    std::size_t bytes_ = 0;
    std::uint64_t edits_ = 0;
};

}  // namespace paint
