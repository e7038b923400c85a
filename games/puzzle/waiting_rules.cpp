#include "games/puzzle/waiting_rules.h"

#include <algorithm>
#include <limits>

namespace puzzle {
namespace {

using engine::Vec2;

// The largest scale at which `need` (at scale 1) fits in `room`.
float Limit(float room, float need) {
    return need > 0 ? room / need : std::numeric_limits<float>::max();
}

struct Arrangement {
    bool beside = true;
    int columns = 1, rows = 1;
};

// A group of waiting pieces at scale 1.
Vec2 GroupSize(const WaitingSpace& s, const Arrangement& a) {
    const Vec2 gap = s.piece * s.gapRatio;
    return {a.columns * s.piece.x + (a.columns - 1) * gap.x,
            a.rows * s.piece.y + (a.rows - 1) * gap.y};
}

float ScaleFor(const WaitingSpace& s, const Arrangement& a) {
    const Vec2 group = GroupSize(s, a);
    const float w = s.screen.x, h = s.screen.y, m = s.margin, k = s.corner;
    float scale = 1;
    if (a.beside) {
        scale = std::min(scale, Limit(h - m - k, group.y));  // under the corner buttons
        scale = std::min(scale, Limit(w - 4 * m, 2 * group.x + s.board.x));
        scale = std::min(scale, Limit(h - 2 * m, s.board.y));
        // The board, centred, clear of the corner buttons one way or the other.
        scale = std::min(scale, std::max(Limit(w - 2 * k, s.board.x), Limit(h - 2 * k, s.board.y)));
    } else {
        scale = std::min(scale, Limit(w - 2 * m, std::max(group.x, s.board.x)));
        scale = std::min(scale, Limit(h - k - 3 * m, 2 * group.y + s.board.y));
    }
    return std::max(scale, 0.0f);
}

// The centre of the i-th of `count` pieces in a group centred at `centre`.
Vec2 PlaceInGroup(const WaitingSpace& s, const Arrangement& a, float scale, Vec2 centre, int i,
                  int count) {
    const Vec2 pitch = s.piece * (1 + s.gapRatio) * scale;
    const int row = i / a.columns, column = i % a.columns;
    const int inRow = row == a.rows - 1 ? count - a.columns * (a.rows - 1) : a.columns;
    return {centre.x + (float(column) - float(inRow - 1) / 2) * pitch.x,
            centre.y + (float(a.rows - 1) / 2 - float(row)) * pitch.y};
}

}  // namespace

WaitingLayout LayOutWaiting(const WaitingSpace& s) {
    const int first = (s.pieces + 1) / 2, second = s.pieces / 2;
    const bool wide = s.screen.x >= s.screen.y;
    Arrangement best;
    float bestScale = -1;
    for (const bool beside : {wide, !wide})
        for (int columns = 1; columns <= std::max(1, first); ++columns) {
            const Arrangement a{beside, columns, std::max(1, (first + columns - 1) / columns)};
            // Larger by a hair at least: on a tie the first found (the screen's own way, the
            // fewest columns) stays.
            if (const float scale = ScaleFor(s, a); scale > bestScale + 1e-4f) {
                best = a;
                bestScale = scale;
            }
        }
    WaitingLayout out;
    out.scale = bestScale;
    out.beside = best.beside;
    out.columns = best.columns;
    out.rows = best.rows;
    const Vec2 group = GroupSize(s, best) * bestScale, board = s.board * bestScale;
    // The room under the corner buttons and above the bottom margin, and its middle.
    const float middle = (s.margin - s.corner) / 2;
    Vec2 firstCentre, secondCentre;
    if (best.beside) {
        const float across = 2 * group.x + board.x + 2 * s.margin;
        out.boardCentre = {0, 0};
        firstCentre = {-(across - group.x) / 2, middle};
        secondCentre = {(across - group.x) / 2, middle};
    } else {
        const float down = 2 * group.y + board.y + 2 * s.margin;
        out.boardCentre = {0, middle};
        firstCentre = {0, middle + (down - group.y) / 2};
        secondCentre = {0, middle - (down - group.y) / 2};
    }
    for (int h = 0; h < s.pieces; ++h) {
        const bool inFirst = h % 2 == 0;
        out.places.push_back(PlaceInGroup(s, best, bestScale, inFirst ? firstCentre : secondCentre,
                                          h / 2, inFirst ? first : second));
    }
    return out;
}

}  // namespace puzzle
