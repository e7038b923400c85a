#pragma once
// The random inputs of a monkey run: each gesture is a short script of frames of pointer and key
// actions (a tap, a long press, a drag, two or three fingers, a pinch, a back key press, a burst
// of rapid taps, or a pause). Every gesture releases what it pressed by its last frame, so the
// next one starts from a quiet input state.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/input/key.h"

struct MonkeyAction {
    enum class Type { Down, Move, Up, KeyDown, KeyUp };
    Type type = Type::Down;
    int pointer = 0;  // finger id for pointer actions
    engine::Vec2 at;  // screen pixels, origin bottom-left
    engine::Key key = engine::Key::Escape;
};

using MonkeyFrame = std::vector<MonkeyAction>;

struct MonkeyGesture {
    enum class Kind {
        Tap,
        RapidTaps,
        LongPress,
        Drag,
        TwoFingers,
        ThreeFingers,
        Pinch,
        Back,
        Pause
    };
    Kind kind = Kind::Pause;
    std::vector<MonkeyFrame> frames;
};

const char* MonkeyGestureName(MonkeyGesture::Kind kind);

class MonkeyGestureMaker {
  public:
    MonkeyGestureMaker(engine::Random& random, engine::Vec2 screenSize);

    // A gesture of a kind drawn by weight, aimed at `at`; `other` is a second point of interest
    // (where a drag may end).
    MonkeyGesture Make(engine::Vec2 at, engine::Vec2 other);
    MonkeyGesture Make(MonkeyGesture::Kind kind, engine::Vec2 at, engine::Vec2 other);
    // A uniformly random point on the screen.
    engine::Vec2 RandomPoint();

  private:
    engine::Vec2 Clamp(engine::Vec2 p) const;
    engine::Vec2 Near(engine::Vec2 p, float radius);
    void Tap(MonkeyGesture& g, engine::Vec2 at, int holdFrames);
    void Fingers(MonkeyGesture& g, engine::Vec2 at, int count);
    void Pinch(MonkeyGesture& g, engine::Vec2 at);
    void Drag(MonkeyGesture& g, engine::Vec2 from, engine::Vec2 to);

    engine::Random& random_;
    engine::Vec2 size_;
};
