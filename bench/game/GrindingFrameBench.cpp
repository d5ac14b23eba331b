// The whole grinding frame beside the same frame with grinding idle, measured in the same run:
//   grinding   600 frames of the engine's loop with a grindable split at its limit height under a grinder that
//              creeps 1 mm a frame down through it: the grinder's sweep and slices (the cut-off pieces destroyed at
//              the frame's end) and the progress tracker measuring both parts, with everything else the loop does
//   idle       the same scene and loop for 600 frames with the grinder and the tracker disabled
// Both report p50 and p99 of the whole frame (us); the grindable is the heaviest the game ships: a blended implicit
// shape at the grindables' triangle budget (6,000 triangles), with its triangle counts at the start and the end.
// Target: grinding p99 <= 500 us.

#include "engine/assets/MeshGenerators.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/grinding/grinders/Grinder.h"
#include "game/play/grinding/limit/SplitHelper.h"
#include "game/play/grinding/progress/GrindProgress.h"
#include "game/play/grinding/sliceables/DestroyPositiveCutPart.h"
#include "game/play/grinding/sliceables/GrindableSlicer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Engine::Vector3;
namespace Grinding = Brindle::Grinding;

class FixedVolume final : public Grinding::Progress::IVolumeToSaveProvider {
public:
    explicit FixedVolume(float volume) : volume(volume) {}
    float Get() const override { return volume; }

private:
    float volume;
};

std::shared_ptr<Engine::Mesh> HeaviestGrindable() {
    return Engine::MeshGenerators::Generate("implicit", Engine::MeshParameters(nlohmann::json::parse(R"({
            "resolution": 64, "maxTriangles": 6000, "field": {"type": "union", "blend": 0.1, "children": [
                {"type": "capsule", "radius": 0.22, "height": 1.8, "position": [0, -1.0, 0]},
                {"type": "sphere", "radius": 0.32, "position": [0, -0.35, 0]},
                {"type": "torus", "majorRadius": 0.3, "minorRadius": 0.08, "position": [0, -1.6, 0]}]},
            "noise": {"amplitude": 0.02, "frequency": 6, "seed": 3}})")));
}

struct Scene {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Loop> loop = std::make_unique<Engine::Loop>(clock);
    Engine::GameObject* root = nullptr;
    Engine::GameObject* cutPoint = nullptr;
    Grinding::Grinders::Grinder* grinder = nullptr;
    Grinding::Progress::GrindProgress* progress = nullptr;
    Engine::Ref<Engine::MeshFilter> toCut;
    Engine::Ref<Engine::MeshFilter> toSave;
    float top = 0.0F;

    Scene() {
        Engine::Physics::SetQueriesHitTriggers(true);
        root = Engine::GameObject::Create("Grindable_root_Bench");
        root->transform()->SetPosition({0, 2, 0});
        Engine::GameObject* part = Engine::GameObject::Create("Bench_Base");
        part->transform()->SetParent(root->transform(), false);
        const auto mesh = HeaviestGrindable();
        top = 2.0F + mesh->bounds().max().y;
        part->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
        const auto material = std::make_shared<Engine::Material>("Standard");
        part->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({material});
        part->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        auto* slicer = part->AddComponent<Grinding::Sliceables::GrindableSlicer>();
        slicer->SetCapMaterial(material);
        Grinding::Limit::SplitHelper::Split(*slicer, 0.3F, [this](const Engine::SliceResult& result) {
            toCut = result.positive->GetComponent<Engine::MeshFilter>();
            toSave = result.negative->GetComponent<Engine::MeshFilter>();
        });
        for (auto* each : root->GetComponentsInChildren<Grinding::Sliceables::GrindableSlicer>()) {
            each->gameObject()->AddComponent<Grinding::Sliceables::DestroyPositiveCutPart>();
        }
        progress = root->AddComponent<Grinding::Progress::GrindProgress>();
        progress->Initialize(toCut, toSave);
        const float volumeToCut = Grinding::Progress::GrindProgress::MeasurePart(toCut);
        progress->SetVolumeToCutSource([volumeToCut]() { return volumeToCut; });
        progress->SetVolumeToSaveProvider(
            std::make_shared<FixedVolume>(Grinding::Progress::GrindProgress::MeasurePart(toSave)));
        cutPoint = Engine::GameObject::Create("Cut_point");
        Engine::GameObject* grinderObject = Engine::GameObject::Create("Grinder");
        grinderObject->transform()->SetRotation(Engine::Quaternion::LookRotation(Vector3::up, Vector3::back));
        grinder = grinderObject->AddComponent<Grinding::Grinders::Grinder>();
        grinder->SetCutPointRoot(cutPoint->transform());
        grinder->SetBoxCastSize({1, 0.2F, 1});
        MoveGrinderTo(top + 0.05F);
    }

    void MoveGrinderTo(float y) {
        grinder->transform()->SetPosition({0, y, 0});
        cutPoint->transform()->SetPosition({0, y, 0});
    }

    std::size_t Triangles() const {
        std::size_t count = 0;
        for (const auto& part : {toCut, toSave}) {
            if (part) {
                count += part->sharedMesh()->triangles().size() / 3;
            }
        }
        return count;
    }
};

double Percentile(std::vector<double> frames, int percent) {
    std::sort(frames.begin(), frames.end());
    return frames[std::min(frames.size() - 1, frames.size() * static_cast<std::size_t>(percent) / 100)];
}

void BM_GrindingFrame(benchmark::State& state) {
    constexpr int kFrames = 600;
    const bool grinding = state.range(0) != 0;
    for (auto _ : state) {
        Scene scene;
        scene.grinder->SetEnabled(grinding);
        scene.progress->SetEnabled(grinding);
        const double startTriangles = static_cast<double>(scene.Triangles());
        std::vector<double> frames;
        frames.reserve(kFrames);
        for (int frame = 0; frame < kFrames; ++frame) {
            scene.MoveGrinderTo(scene.top + 0.05F - 0.001F * static_cast<float>(frame));
            scene.clock->Advance(1.0 / 60.0);
            const Clock::time_point start = Clock::now();
            scene.loop->RunFrame();
            frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        state.counters["frame_p50_us"] = Percentile(frames, 50);
        state.counters["frame_p99_us"] = Percentile(frames, 99);
        state.counters["triangles_start"] = startTriangles;
        state.counters["triangles_end"] = static_cast<double>(scene.Triangles());
        state.counters["correct"] = scene.progress->CorrectProgress();
    }
}

BENCHMARK(BM_GrindingFrame)->Arg(0)->Arg(1)->ArgName("grinding")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
