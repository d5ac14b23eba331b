// The physics step under many bodies, beside Bullet used directly (with its own sleeping) in the same run:
//   resting   500 unit boxes on a static floor, 20 x 25, a gap between neighbours, left to settle for 300 steps
//             (long enough for resting bodies to fall asleep), then 300 steps measured
//   falling   the same boxes dropped from 10 m to 30 m above the floor, the first 60 steps (all still in the air)
// ours is one frame of the Loop on a manual clock that advances by exactly one fixed step (0.02 s), so each frame
// makes one physics step with the engine's mirror brought up to date and the poses written back; raw is
// btDiscreteDynamicsWorld::stepSimulation on a world of the same boxes, one step of 0.02 s, with Bullet's defaults;
// raw_lean is the same world told to refresh the broadphase boxes of awake objects only, as the engine's world is, so
// that step_x_lean shows what the engine adds to Bullet's own work. Each figure is the mean per step in microseconds;
// step_x is ours over raw; awake and raw_awake count the bodies awake at the end.

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

constexpr int kColumns = 20;
constexpr int kRows = 25;
constexpr float kStep = 0.02F;
constexpr int kSettleSteps = 300;
constexpr int kRestingSteps = 300;
constexpr int kFallingSteps = 60;

// The centre height of box i: resting on the floor's top (y = 0), or dropped from 10 m to 30 m.
float Height(int index, bool falling) {
    return falling ? 10.0F + static_cast<float>(index % 20) : 0.5F;
}

float X(int index) {
    return static_cast<float>(index % kColumns) * 1.5F;
}

float Z(int index) {
    const int row = index / kColumns;
    return static_cast<float>(row) * 1.5F;
}

struct EngineScene {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Loop> loop = std::make_unique<Engine::Loop>(clock);
    std::vector<Engine::Rigidbody*> bodies;

    explicit EngineScene(bool falling) {
        Engine::Time::SetFixedDeltaTime(kStep);
        Engine::GameObject* floor = Engine::GameObject::Create("Floor");
        floor->transform()->SetPosition({15.0F, -0.5F, 18.0F});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({100.0F, 1.0F, 100.0F});
        for (int index = 0; index < kColumns * kRows; ++index) {
            Engine::GameObject* box = Engine::GameObject::Create("Box");
            box->transform()->SetPosition({X(index), Height(index, falling), Z(index)});
            box->AddComponent<Engine::BoxCollider>();
            bodies.push_back(box->AddComponent<Engine::Rigidbody>());
        }
    }

    void Step() {
        clock->Advance(kStep);
        loop->RunFrame();
    }

    int Awake() const {
        int awake = 0;
        for (const Engine::Rigidbody* body : bodies) {
            awake += Engine::Detail::PhysicsWorld::Get().Sleeping(*body) ? 0 : 1;
        }
        return awake;
    }
};

struct RawScene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape floorShape{btVector3(50.0F, 0.5F, 50.0F)};
    btBoxShape boxShape{btVector3(0.5F, 0.5F, 0.5F)};
    std::unique_ptr<btRigidBody> floor;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    RawScene(bool falling, bool lean) {
        world.setGravity(btVector3(0.0F, -9.81F, 0.0F));
        world.setForceUpdateAllAabbs(!lean);
        // A static body of mass 0, as Bullet's own examples make a floor (it starts asleep).
        floor = std::make_unique<btRigidBody>(0.0F, nullptr, &floorShape);
        floor->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(15.0F, -0.5F, 18.0F)));
        world.addRigidBody(floor.get());
        btVector3 inertia(0, 0, 0);
        boxShape.calculateLocalInertia(1.0F, inertia);
        for (int index = 0; index < kColumns * kRows; ++index) {
            const btTransform pose(btQuaternion::getIdentity(), btVector3(X(index), Height(index, falling), Z(index)));
            motions.push_back(std::make_unique<btDefaultMotionState>(pose));
            btRigidBody::btRigidBodyConstructionInfo info(1.0F, motions.back().get(), &boxShape, inertia);
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
    }

    ~RawScene() {
        for (const auto& body : bodies) {
            world.removeRigidBody(body.get());
        }
        world.removeRigidBody(floor.get());
    }
    RawScene(const RawScene&) = delete;
    RawScene& operator=(const RawScene&) = delete;

    void Step() { world.stepSimulation(kStep, 0, kStep); }
};

// Settles both scenes, then times `steps` steps of each, taking turns, so that a change in the machine's load meets
// both.
void Measure(benchmark::State& state, bool falling, int settle, int steps) {
    for (auto _ : state) {
        EngineScene ours(falling);
        RawScene raw(falling, false);
        RawScene lean(falling, true);
        for (int step = 0; step < settle; ++step) {
            ours.Step();
            raw.Step();
            lean.Step();
        }
        double oursTotal = 0.0;
        double rawTotal = 0.0;
        double leanTotal = 0.0;
        for (int step = 0; step < steps; ++step) {
            Clock::time_point start = Clock::now();
            ours.Step();
            oursTotal += MicrosecondsSince(start);
            start = Clock::now();
            raw.Step();
            rawTotal += MicrosecondsSince(start);
            start = Clock::now();
            lean.Step();
            leanTotal += MicrosecondsSince(start);
        }
        int awake = 0;
        for (const auto& body : raw.bodies) {
            awake += body->isActive() ? 1 : 0;
        }
        state.counters["step_us"] = oursTotal / steps;
        state.counters["raw_step_us"] = rawTotal / steps;
        state.counters["step_x"] = oursTotal / rawTotal;
        state.counters["raw_lean_step_us"] = leanTotal / steps;
        state.counters["step_x_lean"] = oursTotal / leanTotal;
        state.counters["raw_awake"] = awake;
        state.counters["awake"] = ours.Awake();
    }
}

void BM_PhysicsResting(benchmark::State& state) {
    Measure(state, false, kSettleSteps, kRestingSteps);
}

void BM_PhysicsFalling(benchmark::State& state) {
    Measure(state, true, 0, kFallingSteps);
}

BENCHMARK(BM_PhysicsResting)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsFalling)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace
