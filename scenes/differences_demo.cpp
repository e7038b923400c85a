#include "scenes/differences_demo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/input/key.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "games/differences/game_errors.h"
#include "games/differences/reference_map.h"
#include "shell/demo_player.h"
#include "shell/screen_controller.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kLook = 0.45f;  // seconds between taps, as a child looks for the next one

bool OnScreen(const std::string& name) {
    return DemoPlayer::CurrentScreenName() == name;
}

GameErrors* Board() {
    ScreenController* c = ScreenController::instance.get();
    return c ? dynamic_cast<GameErrors*>(c->currentScreen()) : nullptr;
}

bool Corners(const SceneObject* o, Vec3 out[4]) {
    const auto* rect = o ? o->GetBehaviour<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    rect->GetWorldCorners(out);
    return true;
}

// Scrolls the home grid until the pack's button is well inside the view, then taps it.
void TapPack(DemoPlayer& d, const std::string& pack, int triesLeft) {
    d.Then("find pack " + pack, [pack, triesLeft](DemoPlayer& p) {
        SceneObject* icon = DemoPlayer::FindAnywhere("Pack_" + pack);
        icon = icon ? icon->Find("Icon") : nullptr;
        Vec3 view[4], box[4];
        if (!icon || !Corners(DemoPlayer::FindInScreen("PackScroll"), view) ||
            !Corners(icon, box)) {
            p.Fail("no button for pack " + pack);
            return;
        }
        const float top = view[1].y, bottom = view[0].y;
        const float centre = (box[0].y + box[1].y) / 2;
        const float half = (box[1].y - box[0].y) / 2;
        if ((centre + half <= top && centre - half >= bottom) || triesLeft <= 0) {
            p.Tap("pack " + pack,
                  [icon = engine::Handle<SceneObject>(icon)] { return icon.get(); });
            return;
        }
        // Drag the content so the button comes to the middle of the view.
        const float middle = (top + bottom) / 2;
        const float shift =
            std::clamp(middle - centre, -(top - bottom) * 0.4f, (top - bottom) * 0.4f);
        p.Drag(
            "scroll to " + pack, [] { return DemoPlayer::FindInScreen("PackScroll"); },
            [view0 = view[0], view2 = view[2], shift]() -> std::optional<Vec3> {
                return (view0 + view2) * 0.5f + Vec3{0, shift, 0};
            },
            30);
        p.WaitSeconds(1.5f);
        TapPack(p, pack, triesLeft - 1);
    });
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
    GameErrors* board = Board();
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
    const std::vector<Vec2> spots = Differences(map);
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
    const std::string pack = o.pack;
    const std::string picture = std::to_string(o.picture);
    d.WaitUntil("home", [] { return OnScreen("Home"); }).WaitForInput();
    // The rate reminder may open on some starts; a child's parent would close it.
    d.Then("close a reminder", [](DemoPlayer& p) {
        if (ScreenController::activePopups.empty()) return;
        p.Press(engine::Key::Escape);
        p.WaitUntil("reminder closed", [] { return ScreenController::activePopups.empty(); });
        // The dimmer fades out after the popup has gone and catches taps until then.
        p.WaitSeconds(1.5f);
        p.WaitForInput();
    });
    TapPack(d, pack, 6);
    d.WaitUntil("game selection", [] { return OnScreen("GameSelect"); }).WaitForInput();
    d.Tap("differences game",
          [] { return DemoPlayer::FindInScreen("Games/Game_differences/Attention/Button"); });
    d.WaitUntil("differences options", [] {
         return OnScreen("DifferencesOptions");
     }).WaitForInput();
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
