/*
 * Measures a laid-out screen or popup in screen pixels and returns one line for each problem
 * found. Check looks up the camera and lets a Checker walk the active objects in tree order; the
 * walk judges what one object shows by itself and gathers the pieces of play, the controls around
 * them and the boxes drawn. Clearance and Covered compare the gathered boxes with each other, so
 * they come after the walk. For a popup, the draw order of the whole app is looked at too.
 */
#include "autoplay/layout_check.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "autoplay/clearance_rules.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/raycaster.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "shell/basic_popup.h"
#include "shell/every_choice_in_view.h"
#include "shell/keeps_clear.h"
#include "shell/screen_controller.h"
#include "shell/touch_floor.h"
#include "shell/ui_build.h"

namespace layout_check {
namespace {

using engine::Vec2;
using engine::Vec3;

struct ScreenBox {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    layout_report::Box report() const { return {min.x, min.y, size().x, size().y}; }
};

// A text as a problem names it: its first line, cut short.
std::string Quote(const std::string& text) {
    // A text without a line break makes find return npos, so min picks 40; substr then stops at
    // the end of a shorter text.
    std::size_t n = std::min<std::size_t>(40, text.find('\n'));
    // Never in the middle of a character of several bytes.
    while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return "\"" + text.substr(0, n) + "\"";
}

std::string Pixels(float px) {
    return std::to_string(int(std::lround(px))) + " px";
}

// Grown-ups' popups hold their controls and texts to the grown-ups' floors.
bool ForGrownUps(const engine::SceneObject& o) {
    // The nearest popup up the tree decides, and an object outside every popup is held to the
    // child's floors.
    for (const engine::SceneObject* p = &o; p; p = p->parent())
        if (auto* popup = p->GetBehaviour<BasicPopup>()) return popup->forGrownUps;
    return false;
}

const char* KindOf(const engine::SceneObject& o) {
    if (o.GetBehaviour<engine::Toggle>()) return "toggle";
    if (o.GetBehaviour<engine::Button>()) return "button";
    return "control";
}

// Climbs to the root, whose own name opens the path. An object that is not under the root gets a
// path from the top of its tree, which happens when a tap lands outside the screen being checked.
std::string PathOf(const engine::SceneObject& o, const engine::SceneObject& root) {
    if (&o == &root || !o.parent()) return o.name();
    return PathOf(*o.parent(), root) + "/" + o.name();
}

ScreenBox BoxOnScreen(const engine::RectTransform& rect, const engine::Camera& camera) {
    Vec3 c[4];
    rect.GetWorldCorners(c);
    // Starts inside out, so the first corner sets both ends. All four corners are projected
    // because those of a turned rectangle can each be an extreme; the result is the upright box
    // around them.
    ScreenBox box{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                  {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vec3& w : c) {
        const Vec2 p = camera.WorldToScreenPoint(w);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

// The rectangle grown by what its drawing reaches past it, on the screen.
ScreenBox ReachOnScreen(const engine::RectTransform& rect, const KeepsClear::Reach& reach,
                        const engine::Camera& camera) {
    Vec3 c[4];  // bottom-left, top-left, top-right, bottom-right
    rect.GetWorldCorners(c);
    const engine::RectF r = rect.rect();
    // The width and height are divided by below, so an empty rectangle falls back to its plain
    // box, without the reach.
    if (r.width <= 0 || r.height <= 0) return BoxOnScreen(rect, camera);
    // The reach becomes a fraction of the rectangle: 10 to the left of one 200 wide gives u0 =
    // -0.05. Measured along the rectangle's own edges, it turns and scales with the object.
    const float u0 = -reach.left / r.width, u1 = 1 + reach.right / r.width;
    const float v0 = -reach.bottom / r.height, v1 = 1 + reach.top / r.height;
    ScreenBox box{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                  {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vec2 uv : {Vec2{u0, v0}, Vec2{u0, v1}, Vec2{u1, v1}, Vec2{u1, v0}}) {
        const Vec3 w = c[0] + (c[3] - c[0]) * uv.x + (c[1] - c[0]) * uv.y;
        const Vec2 p = camera.WorldToScreenPoint(w);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

// The nearest piece of play the object is or belongs to.
const KeepsClear* PieceOf(const engine::SceneObject& o) {
    // A disabled KeepsClear is passed over and the search goes on upwards.
    for (const engine::SceneObject* p = &o; p; p = p->parent())
        if (auto* piece = p->GetBehaviour<KeepsClear>(); piece && piece->enabled()) return piece;
    return nullptr;
}

// The clip of the scroll views and masks around the object, in world units.
std::optional<engine::ClipRect> ClipAround(const engine::SceneObject& o) {
    std::optional<engine::ClipRect> clip;
    // Starts at the parent, so a mask on the object itself does not count. Nested clips narrow
    // each other; with none around, the result stays empty, which InsideClip takes as fully shown.
    for (const engine::SceneObject* p = o.parent(); p; p = p->parent())
        for (const auto& b : p->behaviours())
            if (auto* source = dynamic_cast<const engine::ClipSource*>(b.get()))
                clip = engine::Intersect(clip, source->WorldClip());
    return clip;
}

bool InsideClip(const engine::RectTransform& rect, const std::optional<engine::ClipRect>& clip) {
    if (!clip) return true;
    Vec3 c[4];
    rect.GetWorldCorners(c);
    // All four corners must be inside, so a control scrolled halfway out counts as hidden.
    return std::all_of(c, c + 4, [&](const Vec3& w) {
        // A hair inside, so a cell flush with the view's edge counts as shown.
        const Vec3 towards = w + (((c[0] + c[2]) * 0.5f) - w) * 0.01f;
        return engine::ClipContains(clip, {towards.x, towards.y});
    });
}

// The state of one check of one root. Check fills the members up to problems by position, so their
// order here must match its braces; the rest start from their defaults and grow during Walk.
struct Checker {
    engine::Runtime& runtime;
    const engine::Camera& camera;
    const engine::SceneObject& root;
    layout_report::Screen* measured;
    Counts counts;
    std::vector<std::string> problems;
    int controlsSoFar = 0;
    std::vector<clearance::Box> pieces{}, others{};  // pieces of play, and the controls by them
    // Drawn in this order: the ink of each text, and each control, which covers what came before.
    struct Drawn {
        const engine::SceneObject* object;
        ScreenBox box;
        bool control;
    };
    std::vector<Drawn> drawn{};
    // These defaults read camera and runtime, so they must stay declared after them.
    float width = float(camera.screenWidth()), height = float(camera.screenHeight());
    layout::Display display = layout::CurrentDisplay(runtime);
    float pixelsPerUnit = 1 / layout::UnitsPerPixel(runtime);

    void Add(const engine::SceneObject& o, const std::string& what) {
        problems.push_back(PathOf(o, root) + ": " + what);
    }

    void Control(const engine::SceneObject& o, const engine::RectTransform& rect) {
        if (!InsideClip(rect, ClipAround(o))) return;  // scrolled out of its view
        ++counts.controls;
        const ScreenBox box = BoxOnScreen(rect, camera);
        // One pixel is let go for rounding. A control that fails here is counted, but it is left
        // out of the report and of the later comparisons with texts and pieces.
        if (box.min.x < -1 || box.min.y < -1 || box.max.x > width + 1 || box.max.y > height + 1) {
            Add(o, "off screen");
            return;
        }
        // A control that is part of a piece of play must not be measured against its own piece, so
        // only the others are kept as neighbours.
        if (!PieceOf(o)) others.push_back({PathOf(o, root), box.min, box.max});
        drawn.push_back({&o, box, true});
        const bool grownUps = ForGrownUps(o);
        const float floor =
            layout::TouchFloor(display, grownUps ? layout::Hands::GrownUp : layout::Hands::Child);
        if (measured)
            measured->controls.push_back(
                {KindOf(o), PathOf(o, root), box.report(), grownUps, floor});
        // The shorter side decides: with a floor of 80 px, a control of 200 by 60 is reported.
        // Half a pixel is let go for rounding.
        const float side = std::min(box.size().x, box.size().y);
        if (side < floor - 0.5f)
            Add(o, std::string("smaller than the ") + (grownUps ? "grown-ups'" : "child's") +
                       " touch floor of " + Pixels(floor) + " (" + Pixels(side) + ")");
        // The centre and the corners a little inside, where a finger lands on the shape (of a
        // turned control too).
        Vec3 w[4];
        rect.GetWorldCorners(w);
        const Vec3 mid = (w[0] + w[2]) * 0.5f;
        const auto inside = [&](const Vec3& corner) {
            // Four fifths of the way from the centre to the corner: on an upright control 100 px
            // wide, the taps land 40 px to either side of the middle.
            return camera.WorldToScreenPoint(mid + (corner - mid) * 0.8f);
        };
        const struct {
            const char* name;
            Vec2 at;
        } points[] = {{"centre", camera.WorldToScreenPoint(mid)},
                      {"bottom-left corner", inside(w[0])},
                      {"top-left corner", inside(w[1])},
                      {"top-right corner", inside(w[2])},
                      {"bottom-right corner", inside(w[3])}};
        for (const auto& p : points) {
            const engine::Handle<engine::SceneObject> hit =
                engine::FindTopmostTarget(runtime, p.at);
            // A tap may land on the control or on anything inside it, such as its label; a hit on
            // a parent does not count.
            if (hit && (hit.get() == &o || hit->IsChildOf(o))) continue;
            // The first point that goes astray ends the check, so one covered control gives one
            // line and not five.
            Add(o, std::string("a tap at its ") + p.name + " goes to " +
                       (hit ? PathOf(*hit, root) : std::string("nothing")));
            return;
        }
    }

    void Text(const engine::SceneObject& o, engine::UIText& text, const engine::RectTransform& r) {
        // An empty or fully transparent text shows nothing, so it is neither counted nor measured.
        if (text.text().empty() || text.color().a <= 0) return;
        ++counts.texts;
        const engine::RectF box = r.rect();
        const engine::UIMesh& mesh = text.mesh();
        if (mesh.empty()) return;
        // The declarators run left to right and reuse minX: the lows start at the largest float
        // and the highs at its negative, so the first vertex sets all four.
        float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
        for (const engine::UIVertex& v : mesh) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
        // From the text's own units through the object's scale to pixels: size 30 at scale 0.5
        // with 2 pixels per unit is shown at 30 px. A mirrored object has a negative scale, hence
        // fabs.
        const float pixels = text.shownFontSize() * std::fabs(o.worldScale().y) * pixelsPerUnit;
        // The child's floor follows the screen's shorter side: 1080 px gives 16.2 px, so a text
        // shown at 15 px is reported even with the half pixel let go.
        const float floor = ForGrownUps(o) ? layout::GrownUpTextFloor(display)
                                           : kSmallestText * std::min(width, height);
        if (measured)
            measured->texts.push_back({PathOf(o, root), text.text(),
                                       BoxOnScreen(r, camera).report(), pixels, floor,
                                       text.lineCount()});
        if (pixels < floor - 0.5f)
            Add(o, "text " + Quote(text.text()) + " shown under its floor of " + Pixels(floor) +
                       " (" + Pixels(pixels) + ")");
        // InkOnScreen divides by the width and height, so an empty box must not reach it. A text
        // partly scrolled out of its view is not compared with the controls, though its size was
        // still checked above.
        if (InsideClip(r, ClipAround(o)) && box.width > 0 && box.height > 0)
            drawn.push_back({&o, InkOnScreen(r, {minX, minY}, {maxX, maxY}), false});
        // Glyphs may reach a little past the line box (accents, descenders, a j's hook).
        const float across = 2 + 0.12f * text.fontSize(), down = 0.3f * text.fontSize();
        // Compared in the text's own units, before any scaling: at font size 50 the glyphs may
        // reach 8 past either side and 15 above or below.
        if (minX < box.x - across || maxX > box.x + box.width + across || minY < box.y - down ||
            maxY > box.y + box.height + down)
            Add(o, "text " + Quote(text.text()) + " runs out of its box");
    }

    // A grid that lines its choices up in one column where two would fit at the touch floor
    // makes a tall phone scroll twice as far; a grid that must show every choice at once
    // (a palette) hides none.
    void Grid(const engine::SceneObject& o, const engine::GridLayout& grid,
              const engine::RectTransform& rect) {
        int cells = 0, hidden = 0;
        for (const auto& child : o.children()) {
            // Inactive children, and those without a rectangle, are not counted as cells.
            if (!child->activeSelf()) continue;
            auto* cell = child->GetBehaviour<engine::RectTransform>();
            if (!cell) continue;
            ++cells;
            if (!InsideClip(*cell, ClipAround(*child))) ++hidden;
        }
        if (cells == 0) return;
        ++counts.grids;
        // At least one column, so the division below holds. Rows round up: 7 cells in 3 columns
        // make 3 rows.
        const int columns = std::max(1, grid.columns());
        const int rows = (cells + columns - 1) / columns;
        if (measured) measured->grids.push_back({PathOf(o, root), rows, columns});
        if (o.GetBehaviour<EveryChoiceInView>() && hidden > 0)
            Add(o, std::to_string(hidden) + " of its " + std::to_string(cells) +
                       " choices out of view");
        if (columns > 1 || cells < 2) return;
        const float scale = std::fabs(o.worldScale().x) * pixelsPerUnit;
        const float across = rect.rect().width * scale;
        const Vec2 cell = grid.cellSize * scale;
        // How much two columns would have to shrink to fit. Cells of 200 by 120 px with a gap of
        // 20 need 420 across; in 315 they shrink to 0.75, which leaves 90 px on the shorter side,
        // so a floor of 80 is met and the single column is reported. The limit of 1 keeps wide
        // grids from counting cells as larger than they are.
        const float shrink = std::min(1.0f, across / (2 * cell.x + grid.spacing.x * scale));
        const float floor = layout::TouchFloor(
            display, ForGrownUps(o) ? layout::Hands::GrownUp : layout::Hands::Child);
        if (shrink * std::min(cell.x, cell.y) >= floor)
            Add(o, "one column where two fit at the touch floor (" + Pixels(across) + " across)");
    }

    void Background(const engine::SceneObject& o, const engine::RectTransform& rect) {
        ++counts.backgrounds;
        const ScreenBox box = BoxOnScreen(rect, camera);
        // The background may reach past the screen; only a gap of more than a pixel at an edge is
        // a problem.
        if (box.min.x > 1 || box.min.y > 1 || box.max.x < width - 1 || box.max.y < height - 1)
            Add(o, "the background does not cover the screen");
    }

    // Screens draw in tree order: an effect that plays on and on (snow) comes before every
    // control, so it never covers a name or a button.
    void Ambient(const engine::SceneObject& o) {
        // Depends on Walk having counted the controls met so far, including those scrolled out of
        // view.
        if (controlsSoFar > 0) Add(o, "a lasting effect drawn over the controls before it");
    }

    void Piece(const engine::SceneObject& o, const engine::RectTransform& rect,
               const KeepsClear& piece) {
        // The reach is measured, not the bare rectangle, so drawing that sticks out of a piece has
        // to keep clear as well.
        const ScreenBox box = ReachOnScreen(rect, piece.reach, camera);
        pieces.push_back({PathOf(o, root), box.min, box.max});
        if (measured) measured->pieces.push_back({PathOf(o, root), box.report()});
    }

    // The box of a text's glyphs on the screen, from their corners in its own units.
    ScreenBox InkOnScreen(const engine::RectTransform& r, Vec2 low, Vec2 high) const {
        Vec3 c[4];  // bottom-left, top-left, top-right, bottom-right
        r.GetWorldCorners(c);
        const engine::RectF box = r.rect();
        const auto at = [&](Vec2 p) {
            // Turns a point in the text's units into fractions of its box: with the left edge at
            // -100 and a width of 200, a glyph at -50 gives u = 0.25. The fractions may pass 0 or
            // 1 where glyphs leave the box.
            const float u = (p.x - box.x) / box.width, v = (p.y - box.y) / box.height;
            return camera.WorldToScreenPoint(c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v);
        };
        // The two projected corners are sorted per axis, because a mirrored text swaps low and
        // high.
        const Vec2 a = at(low), b = at(high);
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    // A control drawn after a text and over its glyphs hides part of it (a title run under a
    // corner button). A few pixels are let go: round buttons leave their box's corners empty.
    void Covered() {
        constexpr float kLetGo = 4;
        for (std::size_t t = 0; t < drawn.size(); ++t) {
            if (drawn[t].control) continue;
            const Drawn& text = drawn[t];
            // The list follows the walk, so only entries after the text can be drawn over it.
            for (std::size_t c = t + 1; c < drawn.size(); ++c) {
                const Drawn& control = drawn[c];
                if (!control.control || text.object->IsChildOf(*control.object)) continue;
                // Negative when the boxes lie apart. Both overlaps must pass the limit: 30 px
                // across but 3 px down is let go.
                const float across = std::min(text.box.max.x, control.box.max.x) -
                                     std::max(text.box.min.x, control.box.min.x);
                const float down = std::min(text.box.max.y, control.box.max.y) -
                                   std::max(text.box.min.y, control.box.min.y);
                if (across > kLetGo && down > kLetGo) {
                    Add(*text.object, "text runs under " + PathOf(*control.object, root));
                    // One covering control is enough; the text is not reported again for the next.
                    break;
                }
            }
        }
    }

    // The pieces of play keep the screen margin from its edges and the controls around them.
    void Clearance() {
        // The margin is set in layout units, while the gathered boxes are in pixels.
        const float margin = ui::look::kEdge * pixelsPerUnit;
        for (std::string& p : clearance::Problems(pieces, others, {width, height}, margin))
            problems.push_back(std::move(p));
    }

    void Walk(const engine::SceneObject& o) {
        // An inactive object ends the walk for everything under it too.
        if (!o.activeInHierarchy()) return;
        if (auto* fx = o.GetBehaviour<engine::ParticleSystem>(); fx && fx->settings().looping)
            Ambient(o);
        // The control is recorded before the text of the same object, and a parent before its
        // children. A button's own label therefore comes after the button in the drawn list and is
        // not taken as covered by it.
        if (auto* rect = o.GetBehaviour<engine::RectTransform>()) {
            if (auto* control = o.GetBehaviour<engine::Selectable>();
                control && control->enabled() && control->IsInteractable()) {
                ++controlsSoFar;
                Control(o, *rect);
            }
            if (auto* text = o.GetBehaviour<engine::UIText>(); text && text->enabled())
                Text(o, *text, *rect);
            // Found by its name, so a background image called anything else is not checked.
            if (o.name() == "Background" && o.GetBehaviour<engine::UIImage>()) Background(o, *rect);
            if (auto* piece = o.GetBehaviour<KeepsClear>(); piece && piece->enabled())
                Piece(o, *rect, *piece);
            if (auto* grid = o.GetBehaviour<engine::GridLayout>(); grid && grid->enabled())
                Grid(o, *grid, *rect);
        }
        // The children's stored order stands for the drawing order in Ambient and Covered; walking
        // them in another order would break both.
        for (const auto& child : o.children()) Walk(*child);
    }
};

}  // namespace

// Gives four numbers for each enabled piece, its position and then its scale, in tree order. Two
// results can be compared as plain lists to see whether the pieces have moved, and a piece that
// appears or goes away changes the length.
std::vector<float> PiecesAt(const engine::SceneObject& root) {
    std::vector<float> at;
    const std::function<void(const engine::SceneObject&)> walk = [&](const engine::SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        if (auto* piece = o.GetBehaviour<KeepsClear>(); piece && piece->enabled()) {
            const Vec3 p = o.position(), s = o.worldScale();
            at.insert(at.end(), {p.x, p.y, s.x, s.y});
        }
        for (const auto& child : o.children()) walk(*child);
    };
    walk(root);
    return at;
}

std::vector<std::string> OverTheDimmer(engine::Runtime& runtime, const engine::SceneObject& dimmer,
                                       const engine::SceneObject& popup) {
    std::vector<std::string> problems;
    if (!dimmer.activeInHierarchy()) return problems;
    bool dimmed = false;
    for (const engine::DrawEntry& e : engine::BuildDrawOrder(runtime)) {
        if (!e.behaviour) continue;
        const engine::SceneObject& o = e.behaviour->object();
        // Entries that follow the dimmer, or anything inside it, in the draw order count as drawn
        // over it, so the flag stays set for the rest of the loop.
        if (&o == &dimmer || o.IsChildOf(dimmer)) {
            dimmed = true;
            continue;
        }
        auto* fx = dynamic_cast<engine::ParticleSystem*>(e.behaviour);
        // Effects of the popup itself may play over the dimmer, and those that do not loop are let
        // go.
        if (dimmed && fx && fx->settings().looping && &o != &popup && !o.IsChildOf(popup))
            problems.push_back(PathOf(o, popup) + ": a lasting effect drawn over the popup dimmer");
    }
    return problems;
}

std::vector<std::string> Check(engine::Runtime& runtime, const engine::SceneObject& root,
                               Counts* counts, layout_report::Screen* measured) {
    const auto* camera = runtime.app().Find<engine::Camera>();
    // Without a camera nothing can be projected, so this comes back as a problem of its own; an
    // empty result would read as a good layout.
    if (!camera) return {"no camera to look through"};
    Checker checker{runtime, *camera, root, measured, {}, {}};
    checker.Walk(root);
    checker.Clearance();
    checker.Covered();
    // Under a popup the screen dims: what plays on and on there dims with it.
    const ScreenController* controller = ScreenController::Of(runtime);
    // Runs only when there is a dimmer and the root itself carries a popup; a plain screen skips
    // it.
    if (const engine::SceneObject* dimmer = controller ? controller->popupDimmer.get() : nullptr;
        dimmer && root.GetBehaviour<BasicPopup>())
        for (std::string& p : OverTheDimmer(runtime, *dimmer, root))
            checker.problems.push_back(std::move(p));
    // Adds to the caller's numbers, so one Counts can be passed through several checks to give a
    // total.
    if (counts) {
        counts->controls += checker.counts.controls;
        counts->texts += checker.counts.texts;
        counts->backgrounds += checker.counts.backgrounds;
        counts->grids += checker.counts.grids;
    }
    return checker.problems;
}

}  // namespace layout_check
