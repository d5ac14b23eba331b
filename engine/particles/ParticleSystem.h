#pragma once
// ParticleSystem: an effect of many small camera-facing quads (billboards), simulated in game time and drawn by
// the system itself.
//
// Emission: while emitting, rateOverTime particles a second and each burst's count when the cycle's time passes
// its time (bursts listed in time order); a cycle lasts `duration` seconds and starts again when looping, else the
// emission stops at its end. A particle starts at the object (within shapeRadius of it) moving along the object's
// forward axis turned by up to shapeAngle degrees, at startSpeed, with startSize and startColor, and lives
// startLifetime seconds; gravity
// (-9.81 on y × gravityModifier) pulls it; sizeOverLifetime (× startSize; an empty curve keeps it) and
// colorOverLifetime (× startColor) follow its age from 0 to 1. At most maxParticles live at once. In Local space
// the particles move with the object; in World space they stay where they were emitted.
//
// Control: Play() starts emitting (from the cycle's start, unless the system is only paused); on a system that is
// emitting it does nothing. Stop() stops emitting and keeps the live particles, which play out; Stop with
// ParticleSystemStopBehavior::StopEmittingAndClear also removes them, as does Clear(). Restart is Stop, Clear,
// Play. Pause() freezes everything. Play, Stop, Pause and Clear act on the systems below this one too unless
// withChildren is false. playOnAwake starts the system when it wakes (on instantiation). isPlaying: emitting;
// isStopped: neither emitting nor holding particles; isPaused: frozen. Time is game time (scaled) unless
// useUnscaledTime.
//
// Without a material of its own it draws with "Particles/Standard Unlit" (the material's _MainTex as the
// particles' picture).
//
// Content fields: the Renderer's and every field below.
//
// Thread: the main thread only.

#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Gradient.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "runtime/EnumInfo.h"

#include <random>
#include <vector>

namespace Engine {

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
BRINDLE_ENUM(ParticleSystemSimulationSpace, "Engine", "ParticleSystemSimulationSpace", Local, World);

// How the object's scale acts on the particles: Shape (the default) moves Local-space particles with the object's
// scale but keeps their size; Hierarchy also multiplies their size by the object's world scale (x), so that a
// system inside a UI canvas states its sizes in canvas units.
enum class ParticleSystemScalingMode { Hierarchy = 0, Shape = 2 };
BRINDLE_ENUM(ParticleSystemScalingMode, "Engine", "ParticleSystemScalingMode", Hierarchy, Shape);

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct ParticleBurst {
    float time = 0.0F;
    int count = 30;
    BRINDLE_FIELDS(ParticleBurst, BRINDLE_FIELD(time), BRINDLE_FIELD(count))
};
BRINDLE_TYPE(ParticleBurst, "Engine", "ParticleBurst", ValueType);

class ParticleSystem final : public Renderer {
public:
    BRINDLE_OBJECT(ParticleSystem)

    ParticleSystem() = default;

    float duration = 5.0F;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5.0F;
    float startSpeed = 5.0F;
    float startSize = 1.0F;
    Color startColor{1.0F, 1.0F, 1.0F, 1.0F};
    float gravityModifier = 0.0F;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Shape;
    int maxParticles = 1000;
    float rateOverTime = 10.0F;
    std::vector<ParticleBurst> bursts;
    float shapeAngle = 25.0F;
    float shapeRadius = 0.0F;
    AnimationCurve sizeOverLifetime;
    Gradient colorOverLifetime;
    bool useUnscaledTime = false;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Restart();
    // Advances the simulation by `seconds` (what the frame's update does with the frame's time).
    void Simulate(float seconds);

    bool isPlaying() const noexcept { return emitting_ && !paused_; }
    bool isEmitting() const noexcept { return emitting_; }
    bool isPaused() const noexcept { return paused_; }
    bool isStopped() const noexcept { return !emitting_ && particles_.empty(); }
    int particleCount() const noexcept { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const noexcept { return cycleTime_; }

    bool BuildGeometry(const Camera& camera, RenderGeometry& geometry) override;
    Bounds bounds() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0F;
        float lifetime = 1.0F;
    };
    template <class Action> void ForEachSystem(bool withChildren, Action action);
    void Emit(int count);
    Vector3 ToWorld(const Vector3& position) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool paused_ = false;
    float cycleTime_ = 0.0F;
    float emitDebt_ = 0.0F;
    std::size_t nextBurst_ = 0;
    std::minstd_rand random_{12345U};

    BRINDLE_DERIVED_FIELDS(ParticleSystem, Renderer, BRINDLE_FIELD(duration), BRINDLE_FIELD(looping),
                           BRINDLE_FIELD(playOnAwake), BRINDLE_FIELD(startLifetime), BRINDLE_FIELD(startSpeed),
                           BRINDLE_FIELD(startSize), BRINDLE_FIELD(startColor), BRINDLE_FIELD(gravityModifier),
                           BRINDLE_FIELD(simulationSpace), BRINDLE_FIELD(scalingMode), BRINDLE_FIELD(maxParticles),
                           BRINDLE_FIELD(rateOverTime), BRINDLE_FIELD(bursts), BRINDLE_FIELD(shapeAngle),
                           BRINDLE_FIELD(shapeRadius), BRINDLE_FIELD(sizeOverLifetime),
                           BRINDLE_FIELD(colorOverLifetime), BRINDLE_FIELD(useUnscaledTime))
};
BRINDLE_TYPE(ParticleSystem, "Engine", "ParticleSystem", Bases<Renderer>);

} // namespace Engine
