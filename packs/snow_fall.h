#pragma once
// A light snow effect over a UI rectangle: flakes drift down and sway, wrapping to the top.
// Their visibility follows the alpha of the material colour "_Color", which the home screen
// fades; with alpha 0 the flakes are hidden altogether.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {
class UIImage;
}

class SnowFall : public engine::Behaviour {
public:
    engine::MaterialPtr material;
    engine::SpritePtr flakeSprite;
    int flakeCount = 48;
    float minSize = 24, maxSize = 64;
    float minSpeed = 90, maxSpeed = 220;  // layout units per second, downwards

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct Flake {
        engine::Handle<engine::UIImage> image;
        float x, y, speed, swayPhase, swayWidth, opacity;
    };
    void Place(Flake& f, bool anywhere);

    std::vector<Flake> flakes_;
    float shownAlpha_ = -1;
};
