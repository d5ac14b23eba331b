// The particle system, headless: emission in game time, bursts, control over the systems below, the particles'
// flight, and the camera-facing quads it hands to the render pass.

#include "engine/core/Time.h"
#include "engine/particles/Particles.h"
#include "engine/render/Render.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

// Runs particle systems headless, through whole frames or direct Simulate calls, and checks their
// live counts, play state, bounds and the quads they build for a camera. SetUp puts that camera
// ten units back on z, unturned. MakeSystem hands out a system that is already playing, so a test
// that needs its own bursts stops and clears it, changes the fields and plays it again from time
// zero. The expected counts rest on a frame of a sixtieth of a second.
class ParticleSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = Make("Camera")->AddComponent<Camera>();
        camera->transform()->SetPosition(Vector3(0, 0, -10));
    }

    ParticleSystem* MakeSystem(const std::string& name, GameObject* parent = nullptr) {
        // Made inactive so that the settings below are in place before the system wakes, since
        // waking starts it playing.
        GameObject* object = Make(name, parent, false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->rateOverTime = 60;
        system->startLifetime = 1;
        system->duration = 2;
        object->SetActive(true);
        return system;
    }

    Camera* camera = nullptr;
};

TEST_F(ParticleSystemTest, ParticlesEmitLiveAndDieInGameTime) {
    ParticleSystem* system = MakeSystem("Sparks");
    EXPECT_TRUE(system->isPlaying()) << "played when it woke";
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_NEAR(system->particleCount(), 30, 1) << "60 a second for half a second";
    // After 90 frames 90 particles have been emitted; the first 30 are past their second, which
    // leaves 60.
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
    }
    EXPECT_NEAR(system->particleCount(), 60, 1) << "each lives one second";

    // A plain Stop ends only the emission: isPlaying turns false at once, isStopped turns true
    // when the last particle has died.
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_GT(system->particleCount(), 0) << "stopping keeps the live particles";
    EXPECT_FALSE(system->isStopped());
    // One frame more than the lifetime, so that even a particle born just before Stop has expired.
    for (int frame = 0; frame < 61; ++frame) {
        Frame();
    }
    EXPECT_EQ(system->particleCount(), 0) << "which play out";
    EXPECT_TRUE(system->isStopped());

    system->Play();
    Frame();
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);

    // Paused by the game's time scale, like everything in game time.
    system->Play();
    Time::SetTimeScale(0);
    Frame();
    EXPECT_EQ(system->particleCount(), 0);
    Time::SetTimeScale(1);
}

TEST_F(ParticleSystemTest, BurstsPlayOnceACycleAndPlayOnAPlayingSystemDoesNothing) {
    ParticleSystem* system = MakeSystem("Burst");
    // With no steady rate, every particle counted here comes from a burst.
    system->rateOverTime = 0;
    system->looping = false;
    system->duration = 1;
    system->bursts = {ParticleBurst{0.0F, 5}, ParticleBurst{0.5F, 7}};
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    system->Play();
    Frame();
    EXPECT_EQ(system->particleCount(), 5);
    // With the frame above this makes 31 frames, about 0.517 s: past the second burst, while the
    // first five still live, so 5 + 7.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_EQ(system->particleCount(), 12) << "the second burst at half a second";
    const float cycle = system->time();
    system->Play();
    EXPECT_EQ(system->time(), cycle) << "Play on a playing system does not restart it";
    // 61 frames in all take the time just past the duration of one second.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_FALSE(system->isEmitting()) << "a cycle that does not loop ends its emission";
    // Emptied first, so the five counted after Restart can only come from the burst at time zero
    // of a new cycle.
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    system->Restart();
    Frame();
    EXPECT_EQ(system->particleCount(), 5);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheSystemsBelowAndParticlesFaceTheCamera) {
    ParticleSystem* parent = MakeSystem("Effect");
    ParticleSystem* child = MakeSystem("Smoke", parent->gameObject());
    EXPECT_EQ(parent->gameObject()->GetComponentInChildren<ParticleSystem>(), parent) << "the first in the hierarchy";
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->isEmitting());
    parent->Play();
    EXPECT_TRUE(child->isEmitting());
    Frame();
    Frame();
    // False keeps the call to this one system, where Stop and Play above also reached the child.
    parent->Clear(false);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_GT(child->particleCount(), 0);

    // Geometry: one quad per particle, square to the camera, coloured by colour over life.
    child->startSize = 2;
    child->startColor = Color(1, 0, 0, 1);
    RenderGeometry geometry;
    ASSERT_TRUE(child->BuildGeometry(*camera, geometry));
    ASSERT_EQ(geometry.vertices.size(), static_cast<std::size_t>(child->particleCount()) * 4);
    EXPECT_NEAR(geometry.vertices[0].position.z, geometry.vertices[2].position.z, 1e-4F) << "in the camera's plane";
    // Vertices 0 and 2 are opposite corners, so their x difference is the full width.
    EXPECT_NEAR(geometry.vertices[2].position.x - geometry.vertices[0].position.x, 2.0F, 1e-4F);
    EXPECT_EQ(geometry.vertices[0].color, Color(1, 0, 0, 1));
    ASSERT_NE(geometry.material, nullptr);
    EXPECT_EQ(geometry.material->shaderName(), "Particles/Standard Unlit");
}

TEST_F(ParticleSystemTest, ParticlesFlyAtTheirSpeedFallByGravityAndChangeSizeAndColourOverLife) {
    // One particle straight along +z at 2 a second, pulled by the world's gravity, for half its life.
    const auto single = [this](ParticleSystemSimulationSpace space) {
        ParticleSystem* system = MakeSystem("Shot");
        system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        system->rateOverTime = 0;
        system->bursts = {ParticleBurst{0.0F, 1}};
        system->shapeAngle = 0;
        system->startSpeed = 2;
        system->startLifetime = 1;
        system->startSize = 2;
        system->gravityModifier = 1;
        system->simulationSpace = space;
        system->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
        system->colorOverLifetime.SetKeys(
            {GradientColorKey(Color(1, 1, 1, 1), 0), GradientColorKey(Color(0, 0, 0, 1), 1)},
            {GradientAlphaKey(1, 0), GradientAlphaKey(0, 1)});
        system->Play();
        // A tiny first step sets off the burst at time zero, so the fifty steps after it age the
        // particle by the whole half second.
        system->Simulate(0.0001F);
        for (int step = 0; step < 50; ++step) {
            system->Simulate(0.01F);
        }
        return system;
    };
    ParticleSystem* world = single(ParticleSystemSimulationSpace::World);
    ASSERT_EQ(world->particleCount(), 1);
    RenderGeometry geometry;
    world->BuildGeometry(*camera, geometry);
    ASSERT_EQ(geometry.vertices.size(), 4U);
    const Vector3 centre = (geometry.vertices[0].position + geometry.vertices[2].position) * 0.5F;
    EXPECT_NEAR(centre.x, 0.0F, 1e-3F);
    EXPECT_NEAR(centre.z, 1.0F, 0.01F) << "2 a second for half a second";
    // About 1.23 down. The tolerance leaves room for stepping: steps of 0.01 s can differ from the
    // exact fall by about 0.025.
    EXPECT_NEAR(centre.y, -0.5F * 9.81F * 0.25F, 0.05F) << "fallen as gravity pulls";
    EXPECT_NEAR(geometry.vertices[2].position.x - geometry.vertices[0].position.x, 1.0F, 0.02F)
        << "half the start size at half its life";
    EXPECT_NEAR(geometry.vertices[0].color.r, 0.5F, 0.02F);
    EXPECT_NEAR(geometry.vertices[0].color.a, 0.5F, 0.02F);

    // A world-space particle stays where it was emitted when its object moves; a local one moves with it.
    ParticleSystem* local = single(ParticleSystemSimulationSpace::Local);
    world->transform()->SetPosition(Vector3(5, 0, 0));
    local->transform()->SetPosition(Vector3(5, 0, 0));
    EXPECT_NEAR(world->bounds().max().x, 5.0F, 1e-3F) << "the object's own position is in the bounds";
    // Bounds reach to the particle's centre, not its quad, which is one unit wide and would take
    // the minimum to -0.5.
    EXPECT_NEAR(world->bounds().min().x, 0.0F, 1e-3F) << "the particle stayed behind";
    EXPECT_NEAR(local->bounds().min().x, 5.0F, 1e-3F) << "the particle went along";

    // At most maxParticles live at once, however large the burst.
    ParticleSystem* capped = MakeSystem("Capped");
    // The rate stays at 60, so the cap has to hold against burst and steady emission together.
    capped->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    capped->maxParticles = 10;
    capped->bursts = {ParticleBurst{0.0F, 50}};
    capped->Play();
    Frame();
    EXPECT_EQ(capped->particleCount(), 10);

    // Turned cameras still see squares: the quad lies across the camera's own right and up.
    camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // Emptied so that the corners read below cannot be those of the earlier build.
    geometry.Clear();
    world->BuildGeometry(*camera, geometry);
    const Vector3 across = geometry.vertices[2].position - geometry.vertices[0].position;
    // The diagonal runs along both right and up, so one product checks both. A quad still facing
    // the old way would give about 1 in size, as the camera now looks along x.
    EXPECT_NEAR(Vector3::Dot(across, camera->transform()->forward()), 0.0F, 1e-4F);
}

} // namespace
} // namespace Engine::Testing
