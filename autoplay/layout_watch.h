#pragma once
// Watches every screen and popup a run comes to (--check-layout): holds the demo that drives
// the run until the new screen has settled, looks it over (layout_check.h), prints one line per
// problem and, at the end, a summary; optionally a contact sheet of every screen.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/layout_check.h"
#include "engine/core/behaviour.h"
#include "engine/storage/image.h"

class LayoutWatch : public engine::Behaviour {
  public:
    // Frames a screen takes input before it is looked at (pop-ins and slides have ended).
    int settleFrames = 45;
    // When set, each screen looked at is drawn and shrunk onto a contact sheet written here.
    std::string contactSheet;
    // When set, what was measured on every screen looked at is written here as JSON.
    std::string report;
    // Names another look at the screen on top as it is now (paint with its stamps out): it is
    // looked at again under this name. Forgotten when another screen or popup comes on top.
    void LookAgainAs(std::string view) { view_ = std::move(view); }

    // True until the screen or popup on top has been looked at.
    bool holding() const { return holding_; }
    // Prints the summary; 0 when no problem was found, 1 otherwise.
    int Finish() const;
    int problems() const { return problems_; }

  protected:
    void OnLateFrame() override;

  private:
    std::string OnTop(const engine::SceneObject** root) const;
    void Shoot();
    bool WriteSheet() const;

    std::set<std::string> seen_;
    std::string last_;
    std::string lastTop_, view_;
    int stable_ = 0;
    std::vector<float> piecesAt_;  // the pieces of play as they were the frame before
    int piecesMoving_ = 0;         // frames they have moved on this screen
    bool holding_ = true;
    int problems_ = 0;
    layout_check::Counts counts_;
    std::vector<engine::Image> thumbnails_;
    std::vector<layout_report::Screen> measured_;
};
