#pragma once
// Lays out the grown-ups' corner for the screen it is on. On a tablet or a desktop it is a card
// in the middle; on a phone it takes the whole screen: held sideways, the card's rows (the
// languages, then the switches beside what the app keeps, then the version and the buttons) run
// across it; held upright, everything stands in one column of two languages a row. Below the
// title the sections sit on a page that scrolls where they are taller than the card (many
// languages on a small phone), so no control shrinks under the grown-ups' touch floor.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class RectTransform;
}

class GrownUpsCornerLayout : public engine::Behaviour {
  public:
    engine::Vec2 cardSize{2300, 1690};  // the card on a tablet or a desktop
    float pageTop = 250;                // the title's band above the page
    engine::Handle<engine::RectTransform> title;
    engine::Handle<engine::RectTransform> page;  // the scrolled content
    engine::Handle<engine::RectTransform> languageLabel;
    std::vector<engine::Handle<engine::RectTransform>> languages;
    engine::Handle<engine::RectTransform> music, sounds, calm, hand, privacy, version, keep,
        licences;
    // Playing by switches: two or one, and how often the focus steps by itself.
    engine::Handle<engine::RectTransform> twoSwitches, oneSwitch, switchStep;
    // The way to the packs the grown-ups choose from, and to the games, counts and play time.
    engine::Handle<engine::RectTransform> packs, choices;
    // Where the saves are kept, in keep's place where there is no pictures folder (the browser).
    engine::Handle<engine::RectTransform> storage;
    // "Keep every pack for offline play", where packs come over the network (the browser).
    engine::Handle<engine::RectTransform> offline;

  protected:
    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }

  private:
    void Apply();
    // The sections one under the other from the page's top, `width` wide; returns their height.
    float Column(float width);
    // The sections in rows across a page `width` wide; returns their height.
    float Rows(float width);
    float Languages(float top, float width, int columns);
    void ToggleLabels(float width);
};
