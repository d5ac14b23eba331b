// The whole grinding frame beside the same frame with grinding idle, measured in the same run, on the heaviest
// grindable the game ships (the kind whose model has the most triangles) against the shipped purple grinder, with the
// real grinding controller, grindable set-up, stick controls, grinder effects and progress tracker:
//   grinding   the finger down on a scripted stick that circles at full power: every frame of the grinds (each
//              grind runs until the controller finishes it; a new grindable is created for the next) until 600
//              grinding frames are measured: the roller's hint and easing, the grinder's sweep and slices (the
//              cut-off pieces destroyed at the frame's end), the effects, the tracker measuring both parts and
//              everything else the loop does
//   idle       the same scene for 600 frames with the grindable waiting at the idle point (the finger up): the
//              grinder sweeps and meets nothing, the tracker measures both parts
// Both report p50 and p99 of the whole frame (us) and the grindable's triangles, and first_frame_us: the frame right
// after each grindable's creation (the median over the grindables the run created, the first one included), where
// the physics first meets the new grindable's shapes and those its set-up left behind; its baseline is the idle
// frame. Target: grinding p99 <= 500 us.
// Needs the repository's content: BRINDLE_SOURCE_DIR (default ".").

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "game/play/controls/IStickInput.h"
#include "game/play/controls/StickInputRepository.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "game/services/paths/Paths.h"
#include "runtime/EnumInfo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace GrindingFrameBench {

namespace Grinding = Brindle::Grinding;

// The player's finger: down or up, circling at full power one turn a second.
class ScriptedStick final : public Engine::Behaviour, public Grinding::Input::IStickInput {
public:
    BRINDLE_OBJECT(ScriptedStick)
    bool IsTouching() const override { return touching; }
    bool IsDragging() const override { return touching; }
    float SidePower() const override { return 1.0F; }
    Engine::Vector2 Direction() const override { return direction; }
    Gx::Services::Ua::InputMode Mode() const override { return Gx::Services::Ua::InputMode::InvisibleStick; }
    void Show() override {}
    void Hide() override {}

    bool touching = false;
    Engine::Vector2 direction = Engine::Vector2::right;

protected:
    void Awake() override { Grinding::Input::StickInputRepository::Instance().Add(*this); }
    void OnDestroy() override { Grinding::Input::StickInputRepository::Instance().Remove(*this); }
    void Update() override {
        angle += 6.0F * Engine::Mathf::Deg2Rad;
        direction = {std::cos(angle), std::sin(angle)};
    }

private:
    float angle = 0.0F;
    BRINDLE_FIELDS(ScriptedStick)
};
BRINDLE_TYPE(ScriptedStick, "Bench", "ScriptedStick", Bases<Engine::Behaviour>);

} // namespace GrindingFrameBench

namespace {

using Clock = std::chrono::steady_clock;
using GrindingFrameBench::ScriptedStick;
namespace Grinding = Brindle::Grinding;
using Services = Brindle::Services::Events::GameEvent<const Brindle::Services::Events::GrindFinishEventInfo&>;

std::size_t Triangles(const Grinding::GrindableRoot& root) {
    std::size_t count = 0;
    for (const auto& part : {root.MeshFilterToCut(), root.MeshFilterToSave()}) {
        if (part && part->sharedMesh() != nullptr) {
            count += part->sharedMesh()->triangles().size() / 3;
        }
    }
    return count;
}

// The kind whose model carries the most triangles.
Brindle::Grinding::GrindableType HeaviestGrindable() {
    Brindle::Grinding::GrindableType heaviest = Brindle::Grinding::GrindableType::None;
    std::size_t most = 0;
    for (const auto type : Brindle::Data::DataHub::Instance().Grindables()->Order()) {
        const auto model = Engine::Resources::LoadOrThrow<Engine::Template>(Brindle::Paths::Grindables::Get(type));
        Engine::GameObject* object = Engine::Instantiate(model);
        std::size_t count = 0;
        for (auto* filter : object->GetComponentsInChildren<Engine::MeshFilter>(true)) {
            count += filter->sharedMesh() != nullptr ? filter->sharedMesh()->triangles().size() / 3 : 0;
        }
        Engine::Object::DestroyImmediate(object);
        if (count > most) {
            most = count;
            heaviest = type;
        }
    }
    return heaviest;
}

double Percentile(std::vector<double> frames, int percent) {
    std::sort(frames.begin(), frames.end());
    return frames[std::min(frames.size() - 1, frames.size() * static_cast<std::size_t>(percent) / 100)];
}

void BM_GrindingFrame(benchmark::State& state) {
    constexpr std::size_t kFrames = 600;
    const bool grinding = state.range(0) != 0;
    const char* source = std::getenv("BRINDLE_SOURCE_DIR");
    Engine::Resources::SetRootDirectory(std::string(source != nullptr ? source : ".") + "/assets/Resources");
    for (auto _ : state) {
        auto clock = std::make_shared<Engine::ManualClock>();
        auto loop = std::make_unique<Engine::Loop>(clock);
        const auto type = HeaviestGrindable();
        if (type == Brindle::Grinding::GrindableType::None) {
            state.SkipWithError("no grindables (set BRINDLE_SOURCE_DIR to the repository)");
            return;
        }
        Engine::GameObject* level = Engine::GameObject::Create("Level");
        Engine::Instantiate(Engine::Resources::LoadOrThrow<Engine::Template>(
                                Brindle::Paths::Skins::GetGrinderSkin(Brindle::Upgrade::GrinderSkinType::Purple)),
                            level->transform());
        auto* controller = level->AddComponent<Grinding::GrindingController>();
        auto* stick = Engine::GameObject::Create("Stick")->AddComponent<ScriptedStick>();
        int finished = 0;
        Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents().GrindFinished.Add(
            Services::Handler([&finished](const Brindle::Services::Events::GrindFinishEventInfo&) { ++finished; }),
            Engine::Ref<Engine::Object>(level));
        Grinding::GrindableRoot* root = controller->CreateGrindable(type);
        const double triangles = static_cast<double>(Triangles(*root));
        auto frame = [&]() {
            clock->Advance(1.0 / 60.0);
            const Clock::time_point start = Clock::now();
            loop->RunFrame();
            return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        };
        std::vector<double> firstFrames;
        // Let the grindable come in from out of view.
        firstFrames.push_back(frame());
        for (int i = 1; i < 20; ++i) {
            frame();
        }
        std::vector<double> frames;
        frames.reserve(kFrames);
        int grinds = 0;
        stick->touching = grinding;
        while (frames.size() < kFrames) {
            const int before = finished;
            const double time = frame();
            if (!grinding || finished == before) {
                frames.push_back(time);
                continue;
            }
            // The grind finished in that frame: the next grindable, brought in while the finger is up.
            ++grinds;
            stick->touching = false;
            Engine::Object::Destroy(root->gameObject());
            frame();
            root = controller->CreateGrindable(type);
            firstFrames.push_back(frame());
            for (int i = 1; i < 20; ++i) {
                frame();
            }
            stick->touching = true;
        }
        state.counters["frame_p50_us"] = Percentile(frames, 50);
        state.counters["frame_p99_us"] = Percentile(frames, 99);
        state.counters["first_frame_us"] = Percentile(firstFrames, 50);
        state.counters["triangles"] = triangles;
        state.counters["grinds"] = grinds;
        state.SetLabel(Runtime::EnumName(type));
        Engine::Object::DestroyImmediate(stick->gameObject());
        Engine::Object::DestroyImmediate(level);
    }
}

BENCHMARK(BM_GrindingFrame)->Arg(0)->Arg(1)->ArgName("grinding")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
