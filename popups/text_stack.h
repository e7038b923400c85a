#pragma once
// Stacks wrapped texts one under the other, each as tall as its lines, and makes its own
// rectangle (a scroll view's content) as tall as all of them. The texts grow to the grown-ups'
// text floor of the screen they are shown on, whatever the popup's scale: the licences stay
// readable on a phone, wrapping onto more lines rather than shrinking.
#include "engine/core/behaviour.h"

class TextStack : public engine::Behaviour {
  public:
    float fontSize = 48;     // the smallest size drawn, layout units
    float lineRatio = 1.8f;  // a line's height over the font size
    float gap = 48;          // below each text
    float inset = 40;        // from the sides

  protected:
    void OnLateFrame() override;
};
