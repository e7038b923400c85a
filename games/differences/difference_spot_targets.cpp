/*
 * Offers the grid spots of one picture to the focus. AddFocusParts finds the board among its
 * ancestors, works out the difference centres from the board's reference map once, and converts
 * the grid from fractions to screen positions at each call. Both pictures read the same map and
 * slots, so their grids match.
 */
#include "games/differences/difference_spot_targets.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "games/differences/difference_spot_rules.h"
#include "games/differences/differences_game.h"
#include "games/differences/differences_picture.h"

// The search starts at the parent; without a board above it the result is null and AddFocusParts
// adds nothing.
const DifferencesGame* DifferenceSpotTargets::Game() const {
    for (const engine::SceneObject* o = object().parent(); o; o = o->parent())
        if (const auto* game = o->GetBehaviour<DifferencesGame>()) return game;
    return nullptr;
}

void DifferenceSpotTargets::AddFocusParts(std::vector<FocusTarget>& parts) const {
    const DifferencesGame* game = Game();
    const auto* picture = object().GetBehaviour<DifferencesPicture>();
    if (!game || !picture) return;
    // Kept from the first ask on, so that ask must come after the board's Init has set the map and
    // sized progressFound.
    if (!centres_)
        centres_ =
            differences::DifferenceCentres(game->reference.get(), int(game->progressFound.size()));
    // Every difference of the round, found or not: the grid stays as it is while the child
    // plays (a found one chosen again is simply found already).
    std::vector<engine::Vec2> inPlay;
    for (std::size_t slot = 0; slot < centres_->size(); ++slot) {
        // The size check covers a board whose slotsLeftOut has not been filled yet.
        const bool leftOut = slot < game->slotsLeftOut.size() && game->slotsLeftOut[slot];
        if ((*centres_)[slot] && !leftOut) inPlay.push_back(*(*centres_)[slot]);
    }
    const engine::RectF shown = ScreenRectOf(runtime(), object());
    const auto onScreen = [&](engine::Vec2 f) {
        return engine::Vec2{shown.x + f.x * shown.width, shown.y + f.y * shown.height};
    };
    const std::vector<differences::Spot> spots = differences::SpotGrid(inPlay);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const differences::Spot& s = spots[i];
        const engine::Vec2 lo = onScreen({s.cell.x, s.cell.y});
        const engine::Vec2 hi = onScreen({s.cell.xMax(), s.cell.yMax()});
        FocusTarget t;
        // The spot's index in reading order, steady for as long as the grid is.
        t.part = int(i);
        t.rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        t.tapAt = onScreen(s.tapAt);
        // After the corner buttons, picture A's spots, then picture B's.
        t.group = 1 + static_cast<int>(picture->version);
        parts.push_back(t);
    }
}
