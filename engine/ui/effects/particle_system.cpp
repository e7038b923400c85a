/*
 * Ties a particle simulation to its object's lifecycle, frames and drawing. Each frame steps the
 * simulation by scaled game time and asks for another frame while it is alive; drawing turns the
 * particles into quads in a reused mesh. The object's transform is applied once: at emission in
 * World space, at drawing in Local space.
 */
#include "engine/ui/effects/particle_system.h"

#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh.h"
#include "engine/ui/ambient_motion.h"

namespace engine {

void AppendParticleQuads(const ParticleSimulation& sim, const Sprite* sprite, UIMesh& mesh) {
    const Vec4 uv = sprite ? sprite->uvRect() : Vec4{0, 0, 1, 1};
    const float aspect =
        sprite && sprite->size().x > 0 ? sprite->size().y / sprite->size().x : 1.0f;
    for (const Particle& p : sim.particles()) {
        // Half extents: size 32 with a 64 by 32 sprite gives w 16, aspect 0.5 and h 8, a quad of
        // 32 by 16.
        const float w = sim.SizeOf(p) * 0.5f, h = w * aspect;
        const float c = std::cos(p.rotation * kDeg2Rad), s = std::sin(p.rotation * kDeg2Rad);
        const auto corner = [&](float x, float y) {
            return p.position + Vec3{x * c - y * s, x * s + y * c, 0};
        };
        const Vec3 corners[4] = {corner(-w, -h), corner(-w, h), corner(w, h), corner(w, -h)};
        AppendQuad(mesh, corners, ToColor32(sim.ColorOf(p)), uv);
    }
}

void ParticleSystem::OnCreate() {
    // Draws one number from the runtime's generator, so the order of creation decides which seed
    // each system gets.
    random_.Seed(
        static_cast<std::uint64_t>(runtime().random().Range(0, std::numeric_limits<int>::max())));
}

void ParticleSystem::OnEnabled() {
    if (sim_.settings.playOnAwake) sim_.Play();
}

void ParticleSystem::OnDisabled() {
    // Stopping only ends emission; clearing as well removes the particles still living.
    sim_.Stop();
    sim_.Clear();
}

Mat4 ParticleSystem::EmitterToSimulation() const {
    return sim_.settings.simulationSpace == SimulationSpace::World ? object().localToWorld()
                                                                   : Mat4{};
}

void ParticleSystem::OnFrame() {
    // Calm motion has no bursts, sparkles or snow: an effect started anyway shows nothing.
    if (runtime().calm()) {
        // Clearing leaves a running cycle playing but unstepped, and no further frame is requested
        // from here.
        if (sim_.isAlive()) sim_.Clear();
        return;
    }
    // Ambient effects (snow) slow to a rest with the runtime's ambient rate.
    const float rate = object().GetBehaviourInParent<AmbientMotion>() ? runtime().ambientRate() : 1;
    // At rate 0 the particles stay where they are and are still drawn.
    if (rate <= 0) return;
    sim_.Step(clock().deltaTime() * rate, random_, EmitterToSimulation());
    // An emitter may wait between bursts with nothing on screen; one at rest needs no frames.
    if (sim_.isAlive()) runtime().RequestNextFrame();
}

void ParticleSystem::Emit(int count) {
    sim_.Emit(count, random_, EmitterToSimulation());
}

void ParticleSystem::CollectDraw(DrawList& list, float alpha) {
    if (sim_.particles().empty()) return;
    mesh_.clear();
    AppendParticleQuads(sim_, sprite.get(), mesh_);
    // World particles already hold world positions; the object's transform would move them a
    // second time.
    const Mat4 toWorld =
        sim_.settings.simulationSpace == SimulationSpace::World ? Mat4{} : object().localToWorld();
    list.AddTransformed(material, sprite ? sprite->texture() : nullptr, mesh_, toWorld, alpha,
                        std::nullopt, layer);
}

}  // namespace engine
