#pragma once
// The screen as the last frame left it, item by item, so that the next frame redraws only the
// rectangles where an item came, went or changed. Drawing every item that touches such a
// rectangle, in order, inside it gives the same pixels as drawing the whole frame.
#include <cstddef>
#include <vector>

#include "engine/render/damage_rules.h"
#include "engine/render/draw_list.h"
#include "engine/render/item_key.h"

namespace engine {

struct Damage {
    bool full = true;              // redraw the whole screen
    std::vector<PixelRect> rects;  // otherwise these, apart; none: the screen is unchanged
};

struct DamageLimits {
    // One pass through a stencil mask of the damaged cells where the screen buffer has a
    // stencil; otherwise, or when false, one scissored pass a rectangle, within the limits below.
    bool stencil = true;
    // Through the mask, the batches' triangles cut on the CPU to the damaged cells where the
    // rules allow it (ChooseDamagedDraw), so that nothing outside them is rasterised.
    bool clip = true;
    // A batch is cut only while each vertex its pieces add spares this many pixels of the
    // mask's fill (MostClippedVertices): each piece costs llvmpipe setup on the main thread. At
    // 1000 or 2000 Home's sky is no longer cut and the window's idle CPU is most of the way
    // back to the mask's; 250 keeps it cut and stops only pieces that spare next to nothing.
    // 0: always cut.
    long pixelsPerCutVertex = 250;
    int cellSize = 32;           // pixels of a grid cell
    std::size_t mostRects = 12;  // separate rectangles redrawn at most
    std::size_t mostCalls = 20;  // draw calls of those passes, unless a whole frame takes more
    double mostShare = 0.6;      // of the screen; more damage than that redraws it whole
};

// Rectangles to redraw: `rects` joined until few enough, and few enough draw calls for the
// frame's batches (their pixel bounds); the full screen when they cover most of it.
Damage PlanRedraw(std::vector<PixelRect> rects, const std::vector<Footprint>& batches, int width,
                  int height, const DamageLimits& limits = {});

class DamageTracker {
  public:
    // The damaged rectangles between the frame remembered last and `list` at this size (the
    // whole screen when there is none), then remembers `list`.
    std::vector<PixelRect> Next(const DrawList& list, int width, int height, int cellSize);
    // The screen's pixels are gone (a new target, a lost context): the next frame is full.
    void Forget() { valid_ = false; }

  private:
    struct Item {
        ItemKey key;
        std::size_t firstVertex = 0;  // into its frame's vertices
        PixelRect pixels;
        bool pending = false;  // its texture changes on upload: never the same as before
    };
    // A frame's visible items and a copy of its list's vertices. Two are kept and swapped, so
    // that their storage is reused from frame to frame.
    struct Frame {
        std::vector<Item> items;
        std::vector<UIVertex> vertices;
        void Record(const DrawList& list, int width, int height);
    };
    static bool SameLook(const Item& a, const Item& b);
    static void DamageTriangles(const Item& a, const std::vector<UIVertex>& aVertices,
                                const Item& b, const std::vector<UIVertex>& bVertices,
                                const DrawList& list, int width, int height, DamageGrid& grid);
    void DamageBetween(const Frame& before, const Frame& now, const DrawList& list, int width,
                       int height, DamageGrid& grid);

    bool valid_ = false;
    ListSettings settings_;
    Frame last_, next_;
    std::vector<bool> oldDone_, newDone_;
};

}  // namespace engine
