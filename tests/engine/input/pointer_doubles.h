/*
 * Lets input tests see which object received which pointer event, and in what order. RectTarget
 * decides whether a point hits its object, and the recording behaviours append lines to an
 * EventLog that they hold by reference, so the log must outlive them. The recording classes differ
 * in the handler interfaces they implement, which is how a test chooses the kinds of event an
 * object takes.
 */
#pragma once
// Test doubles: a rectangle that takes pointers, and a behaviour that records every pointer
// event it handles as "name:kind" lines in a shared log.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"

namespace engine::testing {

// Screen rectangle given as a person reads a screenshot (origin top-left, like scripts).
class RectTarget : public Behaviour, public RaycastTarget {
  public:
    // Flips the rectangle to an origin at the bottom left, the space HitTest works in. On a screen
    // 720 high, a rectangle with y 100 and height 50 ends at 150 from the top, so its stored y is
    // 720 - 150 = 570 and it covers 570 to 620.
    RectTarget(RectF topLeftRect, int screenHeight)
        : rect_{topLeftRect.x, screenHeight - topLeftRect.yMax(), topLeftRect.width,
                topLeftRect.height} {}
    bool HitTest(Vec2 p) const override { return rect_.Contains(p); }

  private:
    RectF rect_;
};

struct EventLog {
    std::vector<std::string> lines;
    // Filled by Recorder's drags alone, in call order and without names, so the deltas of several
    // recorders on one log are mixed.
    std::vector<Vec2> dragDeltas;
    // Gives one object's events in order, with the name cut off. The colon is part of the prefix
    // compared, so asking for "a" turns "a:down" into "down" and passes over "ab:down". A pointer
    // suffix such as "#2" stays on the result.
    std::vector<std::string> Of(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind(name + ":", 0) == 0) out.push_back(l.substr(name.size() + 1));
        return out;
    }
};

// Implements all eight kinds and marks the pointer id, which the three narrower classes below
// leave out.
class Recorder : public Behaviour,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
  public:
    explicit Recorder(EventLog& log) : log_(log) {}
    void OnPointerDown(PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e); }
    void OnPointerEnter(PointerEventData& e) override { Add("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Add("exit", e); }
    void OnBeginDrag(PointerEventData& e) override { Add("begindrag", e); }
    void OnDrag(PointerEventData& e) override {
        Add("drag", e);
        log_.dragDeltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData& e) override { Add("enddrag", e); }

  private:
    // Pointer 0 is left unmarked to keep single-finger expectations short; a press by pointer 2 on
    // "a" is logged as "a:down#2".
    void Add(const char* kind, const PointerEventData& e) {
        std::string line = object().name() + ":" + kind;
        if (e.pointerId != 0) line += "#" + std::to_string(e.pointerId);
        log_.lines.push_back(line);
    }
    EventLog& log_;
};

// A control that is pressed and clicked but leaves drags to a parent (a button in a scroll view).
class Presser : public Behaviour,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerClickHandler {
  public:
    explicit Presser(EventLog& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override {
        log_.lines.push_back(object().name() + ":down");
    }
    void OnPointerUp(PointerEventData&) override { log_.lines.push_back(object().name() + ":up"); }
    void OnPointerClick(PointerEventData&) override {
        log_.lines.push_back(object().name() + ":click");
    }

  private:
    EventLog& log_;
};

// The counterpart of Presser: it takes the three drag kinds but no press or click, so it can be
// the parent that receives drags a Presser leaves alone. It logs neither pointer id nor delta.
class Dragger : public Behaviour,
                public BeginDragHandler,
                public DragHandler,
                public EndDragHandler {
  public:
    explicit Dragger(EventLog& log) : log_(log) {}
    void OnBeginDrag(PointerEventData&) override {
        log_.lines.push_back(object().name() + ":begindrag");
    }
    void OnDrag(PointerEventData&) override { log_.lines.push_back(object().name() + ":drag"); }
    void OnEndDrag(PointerEventData&) override {
        log_.lines.push_back(object().name() + ":enddrag");
    }

  private:
    EventLog& log_;
};

// Handles clicks only, so other kinds bubble past it.
class ClickOnly : public Behaviour, public PointerClickHandler {
  public:
    explicit ClickOnly(EventLog& log) : log_(log) {}
    void OnPointerClick(PointerEventData&) override {
        log_.lines.push_back(object().name() + ":click");
    }

  private:
    EventLog& log_;
};

}  // namespace engine::testing
