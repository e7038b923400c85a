#pragma once
// Pieces of look the puzzle's screens share: a dark frame around a picture (a hole cut out of a
// panel) and bursts of particles.
#include <string>

#include "engine/core/math.h"

namespace engine {
class SceneObject;
class ParticleSystem;
}  // namespace engine

namespace ui::puzzle {

constexpr float kFrame = 14;  // outline thickness around pictures, layout units

// An ink frame kFrame thick just outside a picture of the given size centred at pos.
void PictureFrame(engine::SceneObject& parent, engine::Vec2 pos, engine::Vec2 pictureSize);

struct BurstLook {
    std::string sprite;
    int count = 20;
    float duration = 1;
    float burstAt = 0;
    bool looping = false;
    engine::Vec2 speed{200, 500};
    engine::Vec2 size{40, 90};
    engine::Vec2 lifetime{0.5f, 0.9f};
    float radius = 40;
    float gravity = 0;
    engine::Color colorA = engine::Color::White(), colorB = engine::Color::White();
};
// A particle effect that stays where it emitted; it plays on creation only when looping.
engine::ParticleSystem& Burst(engine::SceneObject& parent, std::string name, engine::Vec2 pos,
                              const BurstLook& look);

}  // namespace ui::puzzle
