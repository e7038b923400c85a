/*
 * Sets up two decorations under a given parent: a picture frame, made of a panel with a hole cut
 * into it, and a particle burst filled in from a BurstLook. Cutting and emitting are left to the
 * behaviours added here.
 */
#include "games/puzzle/puzzle_look.h"

#include "engine/core/scene_object.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/puzzle/hole_cutter.h"
#include "shell/ui_build.h"

namespace ui::puzzle {

void PictureFrame(engine::SceneObject& parent, engine::Vec2 pos, engine::Vec2 pictureSize) {
    const engine::Vec2 outer = pictureSize + engine::Vec2{2 * kFrame, 2 * kFrame};
    engine::UIImage& frame =
        ui::Panel(parent, "Frame", ui::Place::Center(pos, outer), ui::look::kInk);
    frame.SetRaycastTarget(false);
    auto& hole = frame.object().AddBehaviour<HoleCutter>();
    // HoleCutter wants fractions of the outer size, so each axis has its own to keep the frame
    // equally thick. A 1280 by 960 picture has an outer size of 1308 by 988, giving about 0.0107
    // and 0.0142, and the hole matches the picture exactly.
    hole.x0 = kFrame / outer.x;
    hole.x1 = 1 - hole.x0;
    hole.y0 = kFrame / outer.y;
    hole.y1 = 1 - hole.y0;
}

engine::ParticleSystem& Burst(engine::SceneObject& parent, std::string name, engine::Vec2 pos,
                              const BurstLook& look) {
    engine::SceneObject& o = ui::Rect(parent, std::move(name), ui::Place::Center(pos, {0, 0}));
    auto& fx = o.AddBehaviour<engine::ParticleSystem>();
    fx.sprite = ui::Sprite(look.sprite);
    engine::ParticleSettings& s = fx.settings();
    s.duration = look.duration;
    s.looping = look.looping;
    s.playOnAwake = look.looping;
    s.simulationSpace = engine::SimulationSpace::World;
    // No steady stream: particles come from the one burst below, which a looping effect repeats
    // every duration.
    s.rateOverTime = 0;
    s.bursts = {{look.burstAt, look.count}};
    s.shape = engine::EmitterShape::Circle;
    s.radius = look.radius;
    s.startSpeed = {look.speed.x, look.speed.y};
    s.startSize = {look.size.x, look.size.y};
    s.startLifetime = {look.lifetime.x, look.lifetime.y};
    s.startRotation = {-30, 30};
    s.angularVelocity = {-90, 90};
    s.gravity = {0, look.gravity};
    s.startColorA = look.colorA;
    s.startColorB = look.colorB;
    // Ends at zero alpha, so particles fade out instead of vanishing at full strength.
    s.colorOverLifetimeEnd = {1, 1, 1, 0};
    s.sizeOverLifetime = engine::AnimationCurve(
        {engine::Keyframe{0, 0.3f}, engine::Keyframe{0.15f, 1.1f}, engine::Keyframe{1, 0.8f}});
    return fx;
}

}  // namespace ui::puzzle
