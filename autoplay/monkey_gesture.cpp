/*
 * Turns random numbers into short input scripts, one list of actions per frame, that press, move
 * and release fingers or the Escape key. The first Make draws a kind by weight and hands it to the
 * second, which clamps both points and has the gesture's frames appended. An empty frame lets time
 * pass without new input. All draws come from one shared generator, so the same state, screen size
 * and points give the same gesture, and an added, dropped or reordered draw shifts what follows.
 */
#include "autoplay/monkey_gesture.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using Kind = MonkeyGesture::Kind;
using Type = MonkeyAction::Type;

// Weights count relative to their sum, which Make adds up itself. They now come to 100, so each
// reads as a percentage, but a new entry need not keep that total.
struct Weighted {
    Kind kind;
    int weight;
};

// Mostly taps, so the run navigates; enough of the rest to reach every input path.
constexpr Weighted kWeights[] = {
    {Kind::Tap, 44},  {Kind::RapidTaps, 6},  {Kind::LongPress, 4},
    {Kind::Drag, 16}, {Kind::TwoFingers, 5}, {Kind::ThreeFingers, 3},
    {Kind::Pinch, 4}, {Kind::Back, 4},       {Kind::Pause, 14},
};

MonkeyAction Pointer(Type type, int id, engine::Vec2 at) {
    MonkeyAction a;
    a.type = type;
    a.pointer = id;
    a.at = at;
    return a;
}

MonkeyAction KeyAction(Type type, engine::Key key) {
    MonkeyAction a;
    a.type = type;
    a.key = key;
    return a;
}

}  // namespace

const char* MonkeyGestureName(MonkeyGesture::Kind kind) {
    switch (kind) {
        case Kind::Tap:
            return "tap";
        case Kind::RapidTaps:
            return "rapid taps";
        case Kind::LongPress:
            return "long press";
        case Kind::Drag:
            return "drag";
        case Kind::TwoFingers:
            return "two fingers";
        case Kind::ThreeFingers:
            return "three fingers";
        case Kind::Pinch:
            return "pinch";
        case Kind::Back:
            return "back key";
        case Kind::Pause:
            return "pause";
    }
    return "?";
}

MonkeyGestureMaker::MonkeyGestureMaker(engine::Random& random, engine::Vec2 screenSize)
    : random_(random), size_(screenSize) {}

// The last pixel is size - 1, so a width of 412 allows 0 to 411. The inner max keeps the upper
// bound at 0 or more when the size is zero, since std::clamp needs bounds in order.
engine::Vec2 MonkeyGestureMaker::Clamp(engine::Vec2 p) const {
    return {std::clamp(p.x, 0.0f, std::max(0.0f, size_.x - 1)),
            std::clamp(p.y, 0.0f, std::max(0.0f, size_.y - 1))};
}

// Values in braces are evaluated from left to right, so x is drawn before y with every compiler
// and a seed repeats the same point.
engine::Vec2 MonkeyGestureMaker::RandomPoint() {
    return Clamp({random_.Range(0.0f, size_.x), random_.Range(0.0f, size_.y)});
}

// The offset is drawn for each axis, so the point lies in a square around p, cut off at the
// screen's edges.
engine::Vec2 MonkeyGestureMaker::Near(engine::Vec2 p, float radius) {
    return Clamp(p + engine::Vec2{random_.Range(-radius, radius), random_.Range(-radius, radius)});
}

MonkeyGesture MonkeyGestureMaker::Make(engine::Vec2 at, engine::Vec2 other) {
    int total = 0;
    for (const auto& w : kWeights) total += w.weight;
    // Each weight passed over is taken off the pick. A pick of 47 is not below Tap's 44, leaves 3,
    // and 3 is below 6, so it gives RapidTaps.
    int pick = random_.Range(0, total);
    for (const auto& w : kWeights) {
        if (pick < w.weight) return Make(w.kind, at, other);
        pick -= w.weight;
    }
    return Make(Kind::Tap, at, other);
}

// Down and up lie in separate frames even when holdFrames is 0, so a tap spans at least two
// frames.
void MonkeyGestureMaker::Tap(MonkeyGesture& g, engine::Vec2 at, int holdFrames) {
    g.frames.push_back({Pointer(Type::Down, 0, at)});
    for (int i = 0; i < holdFrames; ++i) g.frames.push_back({});
    g.frames.push_back({Pointer(Type::Up, 0, at)});
}

void MonkeyGestureMaker::Drag(MonkeyGesture& g, engine::Vec2 from, engine::Vec2 to) {
    const int steps = random_.Range(3, 25);
    g.frames.push_back({Pointer(Type::Down, 0, from)});
    // Starts at 1 because the finger is already down at the start point. With 4 steps the moves
    // reach 0.25, 0.5, 0.75 and 1 of the way, so the finger lifts where its last move ended.
    for (int i = 1; i <= steps; ++i)
        g.frames.push_back({Pointer(Type::Move, 0, engine::Lerp(from, to, float(i) / steps))});
    g.frames.push_back({Pointer(Type::Up, 0, to)});
}

// All fingers land in the same frame. The vector keeps each finger's latest place, so every wobble
// goes on from the last one and the finger lifts where it rested.
void MonkeyGestureMaker::Fingers(MonkeyGesture& g, engine::Vec2 at, int count) {
    std::vector<engine::Vec2> where;
    MonkeyFrame down;
    for (int id = 0; id < count; ++id) {
        where.push_back(Near(at, 200));
        down.push_back(Pointer(Type::Down, id, where.back()));
    }
    g.frames.push_back(down);
    const int hold = random_.Range(2, 20);
    for (int f = 0; f < hold; ++f) {
        MonkeyFrame moves;
        // Fingers of a whole hand wobble a little while they rest.
        for (int id = 0; id < count; ++id)
            moves.push_back(Pointer(Type::Move, id, where[id] = Near(where[id], 6)));
        g.frames.push_back(moves);
    }
    // Lifted one by one or all at once.
    const bool together = random_.Value() < 0.5f;
    // Finger 0 opens a new frame, and the others join it when lifted together. Three fingers thus
    // take one frame together, or three one by one.
    for (int id = 0; id < count; ++id) {
        MonkeyAction up = Pointer(Type::Up, id, where[id]);
        if (together && id > 0)
            g.frames.back().push_back(up);
        else
            g.frames.push_back({up});
    }
}

// Start and end are distances between the two fingers, each half of that away from the centre.
// From 100 to 300, each finger moves from 50 to 150 pixels out, unless the screen's edge stops it.
// Half a turn of angles is enough, as the fingers lie opposite each other.
void MonkeyGestureMaker::Pinch(MonkeyGesture& g, engine::Vec2 at) {
    const float start = random_.Range(40.0f, 300.0f);
    const float end = random_.Range(40.0f, 300.0f);
    const float angle = random_.Range(0.0f, 3.14159f);
    const engine::Vec2 dir{std::cos(angle), std::sin(angle)};
    const int steps = random_.Range(5, 25);
    auto finger = [&](int id, float spread) {
        return Clamp(at + dir * (id == 0 ? -spread : spread) * 0.5f);
    };
    g.frames.push_back(
        {Pointer(Type::Down, 0, finger(0, start)), Pointer(Type::Down, 1, finger(1, start))});
    for (int i = 1; i <= steps; ++i) {
        const float s = start + (end - start) * float(i) / steps;
        g.frames.push_back(
            {Pointer(Type::Move, 0, finger(0, s)), Pointer(Type::Move, 1, finger(1, s))});
    }
    g.frames.push_back(
        {Pointer(Type::Up, 0, finger(0, end)), Pointer(Type::Up, 1, finger(1, end))});
}

MonkeyGesture MonkeyGestureMaker::Make(Kind kind, engine::Vec2 at, engine::Vec2 other) {
    MonkeyGesture g;
    g.kind = kind;
    // Clamped before the switch because taps and drags use these points as they are.
    at = Clamp(at);
    other = Clamp(other);
    switch (kind) {
        case Kind::Tap:
            Tap(g, at, random_.Range(0, 4));
            break;
        case Kind::RapidTaps: {
            // Down and up in consecutive frames, again and again, as a fist drums the glass.
            const int n = random_.Range(3, 9);
            for (int i = 0; i < n; ++i) {
                g.frames.push_back({Pointer(Type::Down, 0, at)});
                g.frames.push_back({Pointer(Type::Up, 0, at)});
            }
            break;
        }
        case Kind::LongPress:
            Tap(g, at, random_.Range(30, 60));
            break;
        case Kind::Drag:
            Drag(g, at, random_.Value() < 0.5f ? other : RandomPoint());
            break;
        case Kind::TwoFingers:
            Fingers(g, at, 2);
            break;
        case Kind::ThreeFingers:
            Fingers(g, at, 3);
            break;
        case Kind::Pinch:
            Pinch(g, at);
            break;
        case Kind::Back: {
            g.frames.push_back({KeyAction(Type::KeyDown, engine::Key::Escape)});
            // Sometimes held down for a while before it comes up.
            const int hold = random_.Value() < 0.2f ? random_.Range(5, 40) : 0;
            for (int i = 0; i < hold; ++i) g.frames.push_back({});
            g.frames.push_back({KeyAction(Type::KeyUp, engine::Key::Escape)});
            break;
        }
        case Kind::Pause: {
            // Long enough, now and then, for a transition or an animation to finish.
            const int n = random_.Value() < 0.85f ? random_.Range(1, 10) : random_.Range(20, 60);
            // A pause is made of empty frames alone, so the player still spends n frames on it.
            g.frames.resize(static_cast<std::size_t>(n));
            break;
        }
    }
    return g;
}
