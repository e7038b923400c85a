#include "autoplay/differences_demo.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/demo_player.h"
#include "autoplay/demo_steps.h"
#include "engine/core/scene_object.h"
#include "engine/render/texture.h"
#include "games/differences/differences_game.h"
#include "games/differences/reference_map.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kLook = 0.45f;  // seconds between taps, as a child looks for the next one

DifferencesGame* Board() {
    return CurrentScreenAs<DifferencesGame>();
}

// Where to tap on a picture for a position in fractions of the map's pixels.
std::optional<Vec3> OnPicture(const char* picture, Vec2 fraction) {
    Vec3 c[4];
    if (!Corners(DemoPlayer::FindInScreen(std::string("Pictures/") + picture), c))
        return std::nullopt;
    return differences::PointInCorners(c, fraction);
}

// The centre of each difference of the map, in fractions, read as the app reads it.
std::vector<Vec2> Differences(const engine::Texture& map) {
    std::vector<Vec2> out;
    std::vector<bool> seen(256, false);
    const std::uint8_t* px = map.data();
    for (std::size_t i = 0; i < std::size_t(map.width()) * std::size_t(map.height()); ++i) {
        const int red = px[i * 4];
        if (red < differences::kFirstCode || seen[red]) continue;
        seen[red] = true;
        Vec2 at = differences::FindCenterOfColor(&map, red);
        // The middle of the centre pixel, which carries the code in red too.
        at.x += 0.5f / float(map.width());
        at.y += 0.5f / float(map.height());
        out.push_back(at);
    }
    return out;
}

void PlayBoard(DemoPlayer& d) {
    DifferencesGame* board = Board();
    if (!board || !board->reference) {
        d.Fail("no differences board with a map");
        return;
    }
    const engine::Texture& map = *board->reference;
    // A few spots that are no difference.
    int misses = 0;
    for (Vec2 f : {Vec2{0.07f, 0.93f}, Vec2{0.93f, 0.07f}, Vec2{0.5f, 0.04f}, Vec2{0.04f, 0.5f},
                   Vec2{0.96f, 0.96f}, Vec2{0.04f, 0.04f}}) {
        if (misses == 3) break;
        if (differences::CheckReference(&map, f) >= differences::kFirstCode) continue;
        const char* picture = misses % 2 ? "FrameB/PictureB" : "FrameA/PictureA";
        d.TapAt("miss on " + std::string(picture), [picture, f] { return OnPicture(picture, f); });
        d.WaitSeconds(kLook);
        ++misses;
    }
    // Only the differences asked for: the others were drawn out of picture B.
    std::vector<Vec2> spots;
    for (Vec2 spot : Differences(map)) {
        const std::optional<int> slot =
            differences::SlotOfCode(differences::CheckReference(&map, spot));
        if (slot && *slot < int(board->progressFound.size()) && board->progressFound[*slot])
            continue;
        spots.push_back(spot);
    }
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const char* picture = i % 2 ? "FrameA/PictureA" : "FrameB/PictureB";
        const Vec2 f = spots[i];
        const std::string what = "difference " + std::to_string(i + 1) + " on " + picture;
        d.TapAt(what, [picture, f] { return OnPicture(picture, f); });
        d.WaitSeconds(kLook);
        // The first one found is tapped again: a miss now.
        if (i == 0) {
            d.TapAt(what + " again", [picture, f] { return OnPicture(picture, f); });
            d.WaitSeconds(kLook);
        }
    }
}

void Script(DemoPlayer& d, const DemoOptions& o) {
    const std::string picture = std::to_string(o.picture);
    QueueOpenGame(d, o.pack, "differences", "DifferencesOptions");
    if (o.differences > 0) {
        const std::string count = "Counts/Differences_" + std::to_string(o.differences) + "/Button";
        d.Tap(std::to_string(o.differences) + " differences",
              [count] { return DemoPlayer::FindInScreen(count); });
    }
    d.Tap("picture " + picture, [picture] {
        return DemoPlayer::FindInScreen("Pictures/Picture_" + picture + "/Button");
    });
    d.WaitUntil("differences board", [] { return OnScreen("Differences"); }).WaitForInput();
    d.Then("play the board", PlayBoard);
    d.WaitUntil("end screen", [] { return OnScreen("DifferencesEnd"); }).WaitForInput();
    d.WaitSeconds(2).Finish();
}

}  // namespace

DemoEntry DifferencesDemo() {
    return {"differences", Script};
}
