/*
 * Plays the paint game by queueing steps on a DemoPlayer that tap, drag and pinch through
 * engine::Input, then reads the drawing texture and the stamp list back to check the result. The
 * script functions run at once and only queue work; the lambdas they queue run later, look up the
 * shown screen afresh and often queue further steps. The scripts rely on such nested steps running
 * before the ones queued after their parent. A shared Memory carries the expected pixels and stamp
 * count from the painting steps to the check after the reopen. The helpers that turn picture
 * positions into world points work only while the paint screen is shown.
 */
#include "autoplay/paint_demo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/demo_player.h"
#include "autoplay/demo_steps.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "games/paint/game_paint.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/paint_autosave.h"
#include "games/paint/texture_painter.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kLook = 0.4f;  // seconds between taps, as a child picks the next spot
const char* const kList = "Tools/PaletteFrame/Palette/List";

// Filled while painting and read after the picture is reopened. Each step that needs it holds a
// shared_ptr, because Script has returned long before the steps run.
struct Memory {
    std::vector<std::pair<Vec2, engine::Color32>> fills;  // pixel and color expected there
    std::size_t stamps = 0;
};

// Called anew inside each step rather than captured when queueing, since saving leaves the paint
// screen and the picture is then opened again.
GamePaint* Screen() {
    return CurrentScreenAs<GamePaint>();
}

// The index counts from 0 and only the label counts from 1. The entry is looked up when the tap
// runs, so the same call works for whatever the list holds in the current mode; the stamp steps
// use it too.
void TapListEntry(DemoPlayer& d, int index) {
    d.Tap("palette entry " + std::to_string(index + 1), [index]() -> SceneObject* {
        SceneObject* list = DemoPlayer::FindInScreen(kList);
        return list ? list->child(std::size_t(index)) : nullptr;
    });
    d.WaitSeconds(0.6f);
}

// `at` is a fraction of the picture. The pixel is chosen only when the step runs, because earlier
// fills change which pixels are still white, and that one pixel then serves both the tap and the
// check.
void Fill(DemoPlayer& d, const std::shared_ptr<Memory>& memory, int color, Vec2 at) {
    TapListEntry(d, color);
    d.Then("fill near " + std::to_string(at.x) + ", " + std::to_string(at.y),
           [memory, at](DemoPlayer& p) {
               const auto pixel = FillablePaintPixelNear(at);
               if (!pixel) return;  // already painted there: nothing to add
               p.TapAt("the paper", [pixel] { return PaintPixelToWorld(*pixel); });
               p.WaitSeconds(kLook);
               p.Then("check the fill", [memory, pixel](DemoPlayer& q) {
                   GamePaint* s = Screen();
                   const auto& tex = *s->paintComponent->drawingTexture();
                   const engine::Color32 got = tex.GetPixel(int(pixel->x), int(pixel->y));
                   if (got != s->paintComponent->fillColor()) q.Fail("the tap did not fill");
                   // The pixel is kept with the colour read from the texture, so the later
                   // comparison is exact.
                   memory->fills.push_back({*pixel, got});
               });
           });
}

// Two fingers over the paper moving apart (factor > 1) or together.
void Pinch(DemoPlayer& d, float factor) {
    // Survives from one poll of the condition to the next. Frame -1 means the fingers are not down
    // yet.
    struct State {
        int frame = -1;
        Vec2 centre;
    };
    auto s = std::make_shared<State>();
    // The condition does the work itself: each poll sends one pointer event per finger, and it
    // returns true only after both are lifted. If the screen or input is missing it returns false
    // without advancing, so the gesture waits at the same frame.
    d.WaitUntil("pinch x" + std::to_string(factor), [s, factor] {
        engine::Runtime* rt = engine::Runtime::Current();
        auto* input = rt ? rt->app().Find<engine::Input>() : nullptr;
        auto* camera = rt ? rt->app().Find<engine::Camera>() : nullptr;
        GamePaint* screen = Screen();
        if (!input || !camera || !screen || !screen->paperLimits) return false;
        constexpr int kFrames = 40;
        const float start = 150;
        // The centre is taken once, before the fingers go down. Recomputing it would let the
        // paper's own movement under the pinch drag the fingers along.
        if (s->frame < 0) {
            Vec3 c[4];
            screen->paperLimits->GetWorldCorners(c);
            s->centre = camera->WorldToScreenPoint((c[0] + c[2]) * 0.5f);
        }
        // Frames -1 and 0 both give t = 0 and frame 40 gives 1; the min keeps it at 1 for the
        // release at frame 41. With factor 2.5 the gap between the fingers grows from 150 to 375
        // screen units, with 0.3 it shrinks to 45.
        const float t = std::min(1.0f, float(std::max(s->frame, 0)) / float(kFrames));
        const float half = start * (1 + (factor - 1) * t) / 2;
        const Vec2 a = s->centre - Vec2{half, 0}, b = s->centre + Vec2{half, 0};
        if (s->frame < 0) {
            input->PointerDown(0, a);
            input->PointerDown(1, b);
        } else if (s->frame <= kFrames) {
            input->PointerMove(0, a);
            input->PointerMove(1, b);
        } else {
            input->PointerUp(0, a);
            input->PointerUp(1, b);
            return true;
        }
        ++s->frame;
        return false;
    });
    d.WaitSeconds(0.5f);
}

// A wavy line across the picture at height y (fractions of the picture).
std::vector<Vec2> Wave(float y, float amplitude, float periods) {
    std::vector<Vec2> points;
    // Both ends are included, so there are 25 points with x from 0.12 to 0.88. Wave(0.2, 0.06,
    // 1.5) stays between y = 0.14 and 0.26.
    for (int i = 0; i <= 24; ++i) {
        const float t = float(i) / 24;
        points.push_back({0.12f + 0.76f * t, y + amplitude * std::sin(t * periods * 6.2832f)});
    }
    return points;
}

// Where a stroke passes, the pixels now of the brush's colour are remembered, to be found again.
void Stroke(DemoPlayer& d, const std::shared_ptr<Memory>& memory, int width, int color,
            std::vector<Vec2> path) {
    // Expects brush mode to be on already; Paint taps the brush button before the first stroke.
    // Width and colour count from 0, while the button names count from 1.
    d.Tap("brush width " + std::to_string(width + 1), [width] {
        return DemoPlayer::FindInScreen("Tools/BrushSize" + std::to_string(width + 1));
    });
    d.WaitSeconds(0.3f);
    TapListEntry(d, color);
    DrawPaintStroke(d, path, 36);
    d.WaitSeconds(kLook);
    d.Then("check the stroke", [memory, path](DemoPlayer& p) {
        GamePaint* s = Screen();
        if (!s || !s->paintComponent || !s->paintComponent->drawingTexture())
            return p.Fail("no paint screen");
        const auto& tex = *s->paintComponent->drawingTexture();
        std::size_t found = 0;
        for (const Vec2 f : path) {
            // The same fraction-to-pixel mapping that DrawPaintStroke aims with, so each path
            // point is looked for where the finger was sent.
            const Vec2 pixel{std::floor(f.x * float(tex.width())),
                             std::floor(f.y * float(tex.height()))};
            const engine::Color32 got = tex.GetPixel(int(pixel.x), int(pixel.y));
            if (got != s->paintComponent->fillColor()) continue;  // on an outline
            memory->fills.push_back({pixel, got});
            ++found;
        }
        // One matching path point is enough to pass, since points on an outline are skipped above.
        if (found == 0) p.Fail("the stroke did not paint");
    });
}

// The order matters: fills come first because they search for white pixels, which strokes would
// use up. Stamps are checked by number only, through the canvas's stamp list.
void Paint(DemoPlayer& d, const std::shared_ptr<Memory>& memory) {
    const Vec2 spots[] = {{0.5f, 0.9f}, {0.2f, 0.6f}, {0.65f, 0.35f}, {0.85f, 0.2f}};
    for (int i = 0; i < 4; ++i) Fill(d, memory, i * 2, spots[i]);
    d.Tap("brush mode", [] { return DemoPlayer::FindInScreen("Tools/BrushButton"); });
    d.WaitSeconds(0.5f);
    Stroke(d, memory, 2, 1, Wave(0.2f, 0.06f, 1.5f));
    Stroke(d, memory, 1, 5, Wave(0.48f, 0.05f, 2));
    Stroke(d, memory, 0, 3, Wave(0.72f, 0.04f, 3));
    d.Then("the strokes may have painted over a fill", [memory](DemoPlayer&) {
        GamePaint* s = Screen();
        if (!s || !s->paintComponent || !s->paintComponent->drawingTexture()) return;
        const auto& tex = *s->paintComponent->drawingTexture();
        // Only the expected colour is replaced, the pixel stays. Without this, a stroke crossing
        // an earlier fill would make the check after the reopen fail although the save was right.
        for (auto& [pixel, color] : memory->fills) color = tex.GetPixel(int(pixel.x), int(pixel.y));
    });
    d.Tap("stamp mode", [] { return DemoPlayer::FindInScreen("Tools/StampButton"); });
    d.WaitSeconds(0.8f);
    const Vec2 places[] = {{0.3f, 0.3f}, {0.7f, 0.75f}, {0.15f, 0.85f}};
    for (int i = 0; i < 3; ++i) {
        TapListEntry(d, i * 3);
        const Vec2 at = places[i];
        // Resolved when the tap runs, so the texture size and the paper's place on screen are the
        // current ones.
        d.TapAt("place stamp " + std::to_string(i + 1), [at]() -> std::optional<Vec3> {
            GamePaint* s = Screen();
            if (!s || !s->paintComponent || !s->paintComponent->drawingTexture())
                return std::nullopt;
            const auto& tex = *s->paintComponent->drawingTexture();
            return PaintPixelToWorld({at.x * float(tex.width()), at.y * float(tex.height())});
        });
        d.WaitSeconds(kLook);
    }
    Pinch(d, 2.5f);
    Pinch(d, 0.3f);
    // Counted after the pinches and right before the save tap in Script, so it is the number of
    // stamps present when the painting is saved.
    d.Then("remember the painting", [memory](DemoPlayer& p) {
        GamePaint* s = Screen();
        if (!s || !s->drawingCanvas) return p.Fail("no paint screen");
        memory->stamps = s->drawingCanvas->stamps.size();
    });
}

// Colours must match exactly, and the first mismatch ends the check. Matching contents are not
// enough: the screen must also report that it resumed from a save.
void Check(DemoPlayer& d, const std::shared_ptr<Memory>& memory) {
    d.Then("check the painting came back", [memory](DemoPlayer& p) {
        GamePaint* s = Screen();
        if (!s || !s->paintComponent || !s->paintComponent->drawingTexture() || !s->drawingCanvas)
            return p.Fail("no paint screen to check");
        const auto& tex = *s->paintComponent->drawingTexture();
        for (const auto& [pixel, color] : memory->fills)
            if (tex.GetPixel(int(pixel.x), int(pixel.y)) != color)
                return p.Fail("a saved colour did not come back");
        if (s->drawingCanvas->stamps.size() != memory->stamps)
            return p.Fail("the saved stamps did not come back");
        if (!s->resumed) p.Fail("the painting did not resume from its save");
    });
}

void Script(DemoPlayer& d, const DemoOptions& o) {
    const std::string picture = std::to_string(o.picture);
    auto memory = std::make_shared<Memory>();
    // Used twice: after the game is opened, and after the save tap, which is expected to lead back
    // to the options screen. Waiting for PaintOptions first keeps the second use from looking for
    // the picture button on the paint screen.
    auto toPicture = [picture](DemoPlayer& p) {
        p.WaitUntil("paint options", [] { return OnScreen("PaintOptions"); }).WaitForInput();
        p.Tap("picture " + picture, [picture] {
            return DemoPlayer::FindInScreen("Pictures/Picture_" + picture + "/Button");
        });
        p.WaitUntil("paint screen", [] { return OnScreen("GamePaint"); }).WaitForInput();
    };
    QueueOpenGame(d, o.pack, "paint", "PaintOptions");
    d.Then("open the picture", toPicture);
    // Paint is called from inside a step, so its own steps are queued once the paint screen is up.
    d.Then("paint", [memory](DemoPlayer& p) { Paint(p, memory); });
    d.Tap("save", [] { return DemoPlayer::FindInScreen("Tools/SaveButton"); });
    d.Then("open the picture again", toPicture);
    d.Then("check", [memory](DemoPlayer& p) { Check(p, memory); });
    d.WaitSeconds(1).Finish();
}

// Only as far as the options screen, to look at its thumbnails.
void OptionsScript(DemoPlayer& d, const DemoOptions& o) {
    QueueOpenGame(d, o.pack, "paint", "PaintOptions");
    d.WaitSeconds(1).Finish();
}

// The save loop: see PaintSaveLoopDemo.
constexpr engine::Vec2 kMarker{0.88f, 0.5f};  // inside the background, the largest region

// The palette color that covers most of the drawing, or -1 when none does.
int DominantPaletteColor(const GamePaint& s) {
    // Needs a live drawing texture; SaveRound checks for it before calling. Every fourth pixel in
    // both directions is sampled, so a 100 by 80 texture gives 500 samples, and only exact palette
    // matches count.
    const auto& tex = *s.paintComponent->drawingTexture();
    std::vector<int> counts(s.colorList.size(), 0);
    for (int y = 0; y < tex.height(); y += 4)
        for (int x = 0; x < tex.width(); x += 4) {
            const engine::Color32 p = tex.GetPixel(x, y);
            for (std::size_t i = 0; i < s.colorList.size(); ++i)
                if (p == engine::ToColor32(s.colorList[i])) ++counts[i];
        }
    const auto best = std::max_element(counts.begin(), counts.end());
    // max_element returns the first of equal counts, so a tie goes to the lower index. An empty
    // palette and a picture without palette colours both give -1.
    return best == counts.end() || *best == 0 ? -1 : int(best - counts.begin());
}

// How a round of the save loop is kept: by a tap on the tick, or by the pause after it.
enum class KeptBy { Tick, Pause };

// Queues a single step, which queues the whole round and then calls SaveRound for the next one.
// That call only queues again, so the endless loop does not deepen the stack.
void SaveRound(DemoPlayer& d, const std::string& picture, int round, KeptBy kept) {
    d.Then("save round " + std::to_string(round), [picture, round, kept](DemoPlayer& p) {
        GamePaint* s = Screen();
        if (!s || !s->paintComponent || !s->paintComponent->drawingTexture() ||
            s->colorList.size() < 3)
            return p.Fail("no paint screen for the save loop");
        // The picture itself holds the loop's state: the next colour follows the one found in it.
        // A blank picture gives -1 and so colour 0; with six or more colours, 5 wraps to 0. Colour
        // 4 then asks for 4 % 3 + 1 = 2 stamps.
        const int color =
            (DominantPaletteColor(*s) + 1) % std::min(kSaveLoopColors, int(s->colorList.size()));
        const int stamps = SaveLoopStamps(color);
        p.Tap("clear", [] { return DemoPlayer::FindInScreen("Tools/ClearButton"); });
        p.WaitForInput().Tap("yes, clear", [] { return DemoPlayer::FindAnywhere("ClearYes"); });
        p.WaitSeconds(0.6f).WaitForInput();
        // In the pause loop the screen is never left, so the round before has left it in stamp
        // mode and fill mode must be chosen again.
        p.Tap("fill mode", [] { return DemoPlayer::FindInScreen("Tools/FillButton"); });
        p.WaitSeconds(0.3f);
        TapListEntry(p, color);
        p.TapAt("the background", []() -> std::optional<Vec3> {
            const auto pixel = FillablePaintPixelNear(kMarker);
            return pixel ? PaintPixelToWorld(*pixel) : std::nullopt;
        });
        p.WaitSeconds(0.2f);
        p.Tap("brush mode", [] { return DemoPlayer::FindInScreen("Tools/BrushButton"); });
        p.WaitSeconds(0.3f);
        DrawPaintStroke(
            p, {{kSaveLoopStrokeFrom, kSaveLoopStrokeRow}, {kSaveLoopStrokeTo, kSaveLoopStrokeRow}},
            20);
        p.WaitSeconds(0.2f);
        p.Tap("stamp mode", [] { return DemoPlayer::FindInScreen("Tools/StampButton"); });
        p.WaitSeconds(0.5f);
        TapListEntry(p, 0);
        for (int i = 0; i < stamps; ++i) {
            // Up to three stamps in a row at half height, at x = 0.42, 0.50 and 0.58.
            const Vec2 at{0.42f + 0.08f * float(i), 0.5f};
            p.TapAt("place stamp " + std::to_string(i + 1), [at]() -> std::optional<Vec3> {
                GamePaint* g = Screen();
                if (!g || !g->paintComponent || !g->paintComponent->drawingTexture())
                    return std::nullopt;
                const auto& tex = *g->paintComponent->drawingTexture();
                return PaintPixelToWorld({at.x * float(tex.width()), at.y * float(tex.height())});
            });
            p.WaitSeconds(0.2f);
        }
        // The exact count also shows that the clear removed the stamps of the round before. The
        // fill must dominate, since the next round derives its colour from it.
        p.Then("check the round", [color, stamps](DemoPlayer& q) {
            GamePaint* g = Screen();
            if (!g || !g->drawingCanvas || g->drawingCanvas->stamps.size() != std::size_t(stamps))
                return q.Fail("the round did not place its stamps");
            if (DominantPaletteColor(*g) != color) q.Fail("the round did not fill");
        });
        if (kept == KeptBy::Pause) {
            // The killer's cue; the tick is never tapped, so only the pause can keep the round.
            p.Then(kPaintedLine, [](DemoPlayer&) {});
            // One second longer than the autosave's quiet time, with no input, before the next
            // round clears the picture.
            p.WaitSeconds(float(paint::AutosaveClock::kQuietSeconds) + 1);
            return SaveRound(p, picture, round + 1, kept);
        }
        // The picture is left and opened again, so the next round picks its colour from the
        // reopened painting.
        p.Tap("save", [] { return DemoPlayer::FindInScreen("Tools/SaveButton"); });
        p.WaitUntil("paint options", [] { return OnScreen("PaintOptions"); }).WaitForInput();
        p.Tap("picture " + picture, [picture] {
            return DemoPlayer::FindInScreen("Pictures/Picture_" + picture + "/Button");
        });
        p.WaitUntil("paint screen", [] { return OnScreen("GamePaint"); }).WaitForInput();
        SaveRound(p, picture, round + 1, kept);
    });
}

// Never finishes: it is meant to be killed.
void SaveLoopScript(DemoPlayer& d, const DemoOptions& o, KeptBy kept) {
    const std::string picture = std::to_string(o.picture);
    QueueOpenGame(d, o.pack, "paint", "PaintOptions");
    d.Tap("picture " + picture, [picture] {
        return DemoPlayer::FindInScreen("Pictures/Picture_" + picture + "/Button");
    });
    d.WaitUntil("paint screen", [] { return OnScreen("GamePaint"); }).WaitForInput();
    SaveRound(d, picture, 1, kept);
}

}  // namespace

// The result holds only for the paper's current position and zoom, so callers ask for it at the
// moment of the tap or on each frame of a stroke.
std::optional<engine::Vec3> PaintPixelToWorld(engine::Vec2 pixel) {
    GamePaint* s = Screen();
    if (!s || !s->paintComponent || !s->paintComponent->drawingTexture() || !s->drawingArea)
        return std::nullopt;
    const auto& tex = *s->paintComponent->drawingTexture();
    engine::Vec3 c[4];
    s->drawingArea->GetWorldCorners(c);
    // Half a pixel is added to hit the pixel's middle: in a texture 100 wide, pixel 0 gives u =
    // 0.005 and pixel 99 gives 0.995.
    const float u = (pixel.x + 0.5f) / float(tex.width()),
                v = (pixel.y + 0.5f) / float(tex.height());
    // Corner 0 is the origin, corner 3 lies along the width and corner 1 along the height. Working
    // from the corners keeps this right when the area is moved or scaled.
    return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
}

// Sends one event per poll. With frames = 20 the finger goes down at the start, makes 20 moves
// from t = 0 to 0.95, and lifts at t = 1, the path's end.
void DrawPaintStroke(DemoPlayer& d, std::vector<Vec2> points, int frames, int finger) {
    struct State {
        int frame = -1;
    };
    auto state = std::make_shared<State>();
    // Zero or negative would break the division by frames below.
    frames = std::max(frames, 1);
    // The point a fraction t of the way along the path, by length.
    const auto along = [points](float t) -> Vec2 {
        // With segments of length 3 and 1, t = 0.875 wants 3.5 of 4: the first segment uses up 3,
        // and the remaining 0.5 lands halfway along the second.
        float total = 0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            total += (points[i + 1] - points[i]).Length();
        float want = t * total;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const float len = (points[i + 1] - points[i]).Length();
            // The length test skips repeated points, which would divide by zero.
            if (want <= len && len > 0)
                return points[i] + (points[i + 1] - points[i]) * (want / len);
            want -= len;
        }
        // Reached when rounding leaves a little distance over, or when all points coincide.
        return points.empty() ? Vec2{} : points.back();
    };
    d.WaitUntil("draw a stroke", [state, frames, finger, along] {
        engine::Runtime* rt = engine::Runtime::Current();
        auto* input = rt ? rt->app().Find<engine::Input>() : nullptr;
        auto* camera = rt ? rt->app().Find<engine::Camera>() : nullptr;
        GamePaint* screen = Screen();
        if (!input || !camera || !screen || !screen->paintComponent ||
            !screen->paintComponent->drawingTexture())
            return false;
        const auto& tex = *screen->paintComponent->drawingTexture();
        const Vec2 f = along(float(std::max(state->frame, 0)) / float(frames));
        const auto world = PaintPixelToWorld({f.x * float(tex.width()), f.y * float(tex.height())});
        if (!world) return false;
        const Vec2 at = camera->WorldToScreenPoint(*world);
        if (state->frame < 0)
            input->PointerDown(finger, at);
        else if (state->frame < frames)
            input->PointerMove(finger, at);
        else {
            input->PointerUp(finger, at);
            return true;
        }
        ++state->frame;
        return false;
    });
}

// Searched outwards on a coarse grid.
std::optional<engine::Vec2> FillablePaintPixelNear(engine::Vec2 f) {
    GamePaint* s = Screen();
    if (!s || !s->paintComponent || !s->paintComponent->drawingTexture()) return std::nullopt;
    const auto& tex = *s->paintComponent->drawingTexture();
    const int cx = int(f.x * float(tex.width())), cy = int(f.y * float(tex.height()));
    // Each pass rescans the whole square, but its inner points were already rejected, so a hit
    // lies on the newest ring. The reach is 192 pixels each way, and within a ring lower y comes
    // first.
    for (int r = 0; r < 200; r += 8)
        for (int dy = -r; dy <= r; dy += 8)
            for (int dx = -r; dx <= r; dx += 8) {
                const int x = cx + dx, y = cy + dy;
                if (x < 0 || y < 0 || x >= tex.width() || y >= tex.height()) continue;
                const engine::Color32 p = tex.GetPixel(x, y);
                // Only pure opaque white counts as unpainted, so blended pixels at the edge of an
                // outline are passed over.
                if (p.a == 255 && p.r == 255 && p.g == 255 && p.b == 255)
                    return engine::Vec2{float(x), float(y)};
            }
    return std::nullopt;
}

DemoEntry PaintDemo() {
    return {"paint", Script};
}

DemoEntry PaintOptionsDemo() {
    return {"paint_options", OptionsScript};
}

DemoEntry PaintSaveLoopDemo() {
    // The lambda supplies the KeptBy argument, which a demo's script signature does not have; the
    // two loop demos differ in nothing else but their names.
    return {"paint_save_loop",
            [](DemoPlayer& d, const DemoOptions& o) { SaveLoopScript(d, o, KeptBy::Tick); }};
}

DemoEntry PaintPauseLoopDemo() {
    return {"paint_pause_loop",
            [](DemoPlayer& d, const DemoOptions& o) { SaveLoopScript(d, o, KeptBy::Pause); }};
}
