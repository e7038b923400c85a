#pragma once
// Steps the paint runs share: natal's first picture opened and its paper filled once.
#include <optional>

#include "autoplay/demo_player.h"
#include "autoplay/demo_steps.h"
#include "autoplay/paint_demo.h"

inline void QueueOpenNatalAndFillThePaper(DemoPlayer& d, float settleSeconds) {
    QueueOpenGame(d, "natal", "paint", "PaintOptions");
    d.Tap("picture 1", [] { return DemoPlayer::FindInScreen("Pictures/Picture_1/Button"); })
        .WaitUntil("paint screen", [] { return OnScreen("GamePaint"); })
        .WaitForInput();
    d.TapAt("the paper", [] {
         const auto pixel = FillablePaintPixelNear({0.5f, 0.9f});
         return pixel ? PaintPixelToWorld(*pixel) : std::nullopt;
     }).WaitSeconds(settleSeconds);
}
