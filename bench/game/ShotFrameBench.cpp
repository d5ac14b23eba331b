// The shot's frames beside an idle level frame, measured in the same run:
//   shot   240 frames of the engine's loop over a level scene (the shipped default level with its built cannon
//          and wall) from the launch of a ground grindable at the shipped shot speed: its flight, the contacts with
//          a row of 12 targets (solid boxes with their TargetDef; the row's first 11 are passed through, destroyed
//          by the shot, the 12th is damaged and stops it), the target events, the wobble after the stop
//   idle   the same scene and loop for 240 frames with the shot loaded but never launched
// Both report p50 and p99 of the whole frame (us), and the shot's contacts and where it stopped.
// Target: shot p99 <= 1000 us.

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "game/play/LevelAnchors.h"
#include "game/play/shooting/CannonShot.h"
#include "game/play/shooting/CannonShotPhysics.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "runtime/SubscriptionSet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Brindle::ShootingGallery::Cannon::CannonShot;
using Brindle::ShootingGallery::Cannon::CannonShotPhysics;
using Brindle::ShootingGallery::Targets::TargetDef;
using Engine::Vector3;

constexpr int kTargets = 12;

struct Scene {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Loop> loop = std::make_unique<Engine::Loop>(clock);
    Engine::GameObject* level = nullptr;
    CannonShotPhysics* shot = nullptr;
    CannonShot* contacts = nullptr;
    std::vector<Engine::Ref<TargetDef>> targets;

    Scene() {
        const char* source = std::getenv("BRINDLE_SOURCE_DIR");
        Engine::Resources::SetRootDirectory(std::string(source != nullptr ? source : ".") + "/assets/Resources");
        level = Engine::Instantiate(
            Engine::Resources::Load<Engine::Template>("Prefabs/Levels/Default/Levels_Default_blue"));
        const auto* anchors = level->GetComponent<Brindle::Level::LevelAnchors>();
        const auto data = Brindle::Data::DataHub::Instance().ShootingGallery();
        // The row: every target a solid box where the level's factory would stand it; the key-box health 0 of
        // the first 11 lets the shot through without spending damage, the last one's health stops it.
        for (int i = 0; i < kTargets; ++i) {
            Engine::GameObject* object = Engine::GameObject::Create("Target_" + std::to_string(i));
            object->transform()->SetParent(anchors->TargetsRoot(), false);
            object->transform()->SetLocalPosition(
                {0, 0.95F, static_cast<float>(i + 1) * data->DistanceBetweenTargets()});
            object->AddComponent<Engine::BoxCollider>()->SetSize({1.2F, 1.2F, 0.6F});
            auto* target = object->AddComponent<TargetDef>();
            target->Initialize(i, Brindle::ShootingGallery::Targets::TargetType::None, i + 1 < kTargets ? 0.0F : 1.0F,
                               0, false, std::nullopt);
            targets.emplace_back(target);
        }
        Engine::GameObject* shotObject = Engine::GameObject::Create("CannonShot_Bat");
        shotObject->transform()->SetParent(anchors->CannonPhysicsRoot(), false);
        shot = shotObject->AddComponent<CannonShotPhysics>();
        Engine::GameObject* grindable =
            Engine::Instantiate(Engine::Resources::Load<Engine::Template>("Prefabs/Grindables/Grindables_Bat_00"));
        grindable->transform()->SetParent(shotObject->transform(), false);
        grindable->transform()->SetPosition(anchors->GrindableOnShotRoot()->position());
        grindable->transform()->SetRotation(anchors->GrindableOnShotRoot()->rotation());
        for (Engine::MeshFilter* mesh : grindable->GetComponentsInChildren<Engine::MeshFilter>()) {
            mesh->gameObject()->AddComponent<Engine::BoxCollider>();
        }
        contacts = grindable->AddComponent<CannonShot>();
        shotObject->transform()->SetParent(level->transform(), true);
    }
    ~Scene() {
        loop.reset();
        Engine::Resources::Reset();
    }
};

double Percentile(std::vector<double> frames, int percent) {
    std::sort(frames.begin(), frames.end());
    return frames[std::min(frames.size() - 1, frames.size() * static_cast<std::size_t>(percent) / 100)];
}

void BM_ShotFrame(benchmark::State& state) {
    constexpr int kFrames = 240;
    const bool shooting = state.range(0) != 0;
    for (auto _ : state) {
        Scene scene;
        scene.clock->Advance(1.0 / 60.0);
        scene.loop->RunFrame();
        int destroyed = 0;
        bool finished = false;
        auto& shoot = Gx::Services::ServicesHub::Instance().GameEventService()->GetShootEvents();
        Runtime::SubscriptionSet subscriptions;
        subscriptions.Add(
            shoot.TargetDestroyed,
            Brindle::Services::Events::GameEvent<const Brindle::Services::Events::ShootGrindableHitInfo&>::Handler(
                [&destroyed](const Brindle::Services::Events::ShootGrindableHitInfo&) { ++destroyed; }));
        // As the shooting-gallery controller does when the shot has finished: stop, then wobble.
        subscriptions.Add(
            shoot.ShootFinished,
            Brindle::Services::Events::GameEvent<const Brindle::Services::Events::ShootFinishEventInfo&>::Handler(
                [&finished, &scene](const Brindle::Services::Events::ShootFinishEventInfo&) {
                    finished = true;
                    scene.shot->Stop();
                    scene.shot->Shake();
                }));
        if (shooting) {
            scene.shot->Shoot(Brindle::Data::DataHub::Instance().ShootingGallery()->CannonShootVelocity());
        }
        std::vector<double> frames;
        frames.reserve(kFrames);
        for (int frame = 0; frame < kFrames; ++frame) {
            scene.clock->Advance(1.0 / 60.0);
            const Clock::time_point start = Clock::now();
            scene.loop->RunFrame();
            frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        subscriptions.Clear();
        state.counters["frame_p50_us"] = Percentile(frames, 50);
        state.counters["frame_p99_us"] = Percentile(frames, 99);
        state.counters["destroyed"] = destroyed;
        state.counters["finished"] = finished ? 1 : 0;
    }
}

BENCHMARK(BM_ShotFrame)->Arg(0)->Arg(1)->ArgName("shot")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
