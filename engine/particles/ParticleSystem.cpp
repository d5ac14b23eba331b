/*
 * Steps a list of particles through time and turns them into camera-facing quads. Update passes
 * the frame's time to Simulate, which ages, moves and removes the old particles, then walks the
 * emission cycle and calls Emit for what the rate and the bursts owe. Play, Stop and Pause work
 * through the flags and cycle counters that Simulate reads. BuildGeometry and bounds put each
 * position through ToWorld, because the list holds coordinates of the chosen simulation space.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BRINDLE_COMPONENT(ParticleSystem);

namespace {

constexpr float kGravity = -9.81F;

const std::shared_ptr<Material>& ParticleMaterial() {
    static const std::shared_ptr<Material> material =
        std::make_shared<Material>("Particles/Standard Unlit", "Default-Particle");
    return material;
}

} // namespace

template <class Action> void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // Resuming returns before the resets below, so the cycle, the owed fraction and the burst
        // position go on where they were.
        if (system.paused_) {
            system.paused_ = false;
            return;
        }
        if (system.emitting_) {
            return;
        }
        system.emitting_ = true;
        system.cycleTime_ = 0.0F;
        system.emitDebt_ = 0.0F;
        system.nextBurst_ = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForEachSystem(withChildren, [stopBehavior](ParticleSystem& system) {
        system.emitting_ = false;
        // Simulate does nothing while paused, so the flag is dropped to let the particles that
        // remain age and die.
        system.paused_ = false;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            system.particles_.clear();
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

// Stop has to come first: it clears both flags, without which Play would merely resume a paused
// system or ignore an emitting one.
void ParticleSystem::Restart() {
    Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    Play(true);
}

void ParticleSystem::Awake() {
    random_.seed(static_cast<std::uint32_t>(GetInstanceID()));
    if (playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(0.0F, 1.0F);
    const bool world = simulationSpace == ParticleSystemSimulationSpace::World;
    // Particles beyond maxParticles are dropped, not postponed: Simulate settles its debt and
    // moves past a burst however many were added.
    for (int index = 0; index < count && static_cast<int>(particles_.size()) < maxParticles; ++index) {
        // A direction within the cone around +z, and a start point on the disc across it.
        const float tilt = shapeAngle * Mathf::Deg2Rad * std::sqrt(unit(random_));
        const float turn = 2.0F * Mathf::PI * unit(random_);
        const Vector3 direction(std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt));
        // The square root spreads the points evenly over the disc: a draw of 0.25 gives half the
        // radius, and that inner half holds a quarter of the area. Sharing turn with the direction
        // makes a particle lean outward from its start point.
        const float radius = shapeRadius * std::sqrt(unit(random_));
        const Vector3 start(radius * std::cos(turn), radius * std::sin(turn), 0.0F);
        Particle particle;
        // Kept above zero because BuildGeometry divides the age by it.
        particle.lifetime = std::max(startLifetime, 0.0001F);
        if (world) {
            particle.position = transform()->TransformPoint(start);
            particle.velocity = transform()->TransformDirection(direction) * startSpeed;
        } else {
            particle.position = start;
            particle.velocity = direction * startSpeed;
        }
        particles_.push_back(particle);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (paused_ || seconds <= 0.0F) {
        return;
    }
    // Gravity pulls down in the world; in local space that is the world's down seen from the object.
    Vector3 gravity(0.0F, kGravity * gravityModifier, 0.0F);
    if (simulationSpace == ParticleSystemSimulationSpace::Local) {
        gravity = transform()->InverseTransformDirection(gravity);
    }
    // Old particles move before anything is emitted, so new ones end this step at age 0 on their
    // start points.
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& particle) { return particle.age >= particle.lifetime; }),
                     particles_.end());
    if (!emitting_) {
        return;
    }
    // A step that crosses the cycle's end is split there. With duration 5, cycleTime_ 4.9 and 0.3
    // seconds to spend, the first pass takes 0.1 and ends the cycle; when looping, the second puts
    // 0.2 into the next.
    float remaining = seconds;
    while (remaining > 0.0F && emitting_) {
        const float cycleLeft = std::max(duration, 0.0001F) - cycleTime_;
        const float step = std::min(remaining, cycleLeft);
        cycleTime_ += step;
        remaining -= step;
        // The fraction is carried over so that short steps still add up: at 10 a second, a step of
        // 0.25 owes 2.5, emits 2 and keeps 0.5.
        emitDebt_ += rateOverTime * step;
        const int fromRate = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(fromRate);
        Emit(fromRate);
        // This runs before the cycle is reset, so a burst timed exactly at duration still fires.
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_) {
            Emit(bursts[nextBurst_].count);
            ++nextBurst_;
        }
        if (cycleTime_ >= std::max(duration, 0.0001F)) {
            if (looping) {
                cycleTime_ = 0.0F;
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
}

Vector3 ParticleSystem::ToWorld(const Vector3& position) const {
    return simulationSpace == ParticleSystemSimulationSpace::World ? position : transform()->TransformPoint(position);
}

bool ParticleSystem::BuildGeometry(const Camera& camera, RenderGeometry& geometry) {
    const Vector3 right = camera.transform()->right();
    const Vector3 up = camera.transform()->up();
    const Vector3 normal = camera.transform()->forward() * -1.0F;
    const bool scaled = sizeOverLifetime.length() > 0;
    const float hierarchyScale =
        scalingMode == ParticleSystemScalingMode::Hierarchy ? std::fabs(transform()->lossyScale().x) : 1.0F;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.lifetime;
        // Size and colour come from the current settings, not from the particle, so changing
        // startSize also resizes the live ones.
        const float size = startSize * (scaled ? sizeOverLifetime.Evaluate(t) : 1.0F) * hierarchyScale;
        const Color color = startColor * colorOverLifetime.Evaluate(t);
        const Vector3 centre = ToWorld(particle.position);
        const Vector3 half = right * (size * 0.5F);
        const Vector3 rise = up * (size * 0.5F);
        const auto corner = [&](const Vector3& at, float u, float v) {
            RenderVertex vertex;
            vertex.position = at;
            vertex.normal = normal;
            vertex.uv = Vector2(u, v);
            vertex.color = color;
            return vertex;
        };
        geometry.AddQuad(corner(centre - half - rise, 0, 0), corner(centre - half + rise, 0, 1),
                         corner(centre + half + rise, 1, 1), corner(centre + half - rise, 1, 0));
    }
    geometry.material = ParticleMaterial();
    return true;
}

Bounds ParticleSystem::bounds() const {
    Bounds box(transform()->position(), Vector3::zero);
    for (const Particle& particle : particles_) {
        box.Encapsulate(ToWorld(particle.position));
    }
    return box;
}

} // namespace Engine
