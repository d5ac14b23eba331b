// The cost of the tweens in a frame, beside a plain loop that writes the same values without them, in the same
// run:
//   tweens    one frame of the Loop on a manual clock (1/60 s) with 200 live tweens (a local move each, yoyo,
//             endless, default ease) and 20 live sequences (a move, a scale and a callback, looping), and
//             `made` new sequences per frame (a scale up, a scale down and a callback, 1/60 s long: each is
//             made in one frame and completes in the next, so the pool serves them), minus the same frame
//             without tweens (the loop's own cost)
//   plain     the same writes in a loop: each node's eased position, each sequence's step value and callback,
//             and the new sequences' two scale writes and callback
// Each figure is the mean per frame over 600 frames in microseconds; tween_x is ours over the plain loop's.

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

constexpr int kFrames = 600;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kTweens = 200;
constexpr int kSequences = 20;

struct Scene {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Loop> loop = std::make_unique<Engine::Loop>(clock);
    std::vector<Engine::Transform*> movers;
    std::vector<Engine::Transform*> sequenced;
    std::vector<Engine::Transform*> bumped;
    std::int64_t callbacks = 0;

    explicit Scene(int made) {
        for (int i = 0; i < kTweens; ++i) {
            movers.push_back(Engine::GameObject::Create("Mover")->transform());
        }
        for (int i = 0; i < kSequences; ++i) {
            sequenced.push_back(Engine::GameObject::Create("Sequenced")->transform());
        }
        for (int i = 0; i < made; ++i) {
            bumped.push_back(Engine::GameObject::Create("Bumped")->transform());
        }
    }

    void Frame() {
        clock->Advance(kFrameSeconds);
        loop->RunFrame();
    }

    void StartLiveTweens() {
        for (int i = 0; i < kTweens; ++i) {
            Engine::Tweens::MoveLocal(movers[i], {static_cast<float>(i), 1, 0}, 0.5F + 0.001F * static_cast<float>(i))
                .SetLoops(-1, Engine::LoopType::Yoyo);
        }
        for (Engine::Transform* node : sequenced) {
            Engine::Tweens::CreateSequence()
                .Append(Engine::Tweens::MoveLocal(node, {0, 2, 0}, 0.3F))
                .Append(Engine::Tweens::Scale(node, 1.5F, 0.2F))
                .AppendCallback([this] { ++callbacks; })
                .SetLoops(-1);
        }
    }

    void MakeSequences() {
        for (Engine::Transform* node : bumped) {
            Engine::Tweens::CreateSequence()
                .Append(Engine::Tweens::Scale(node, 1.2F, static_cast<float>(kFrameSeconds) * 0.5F))
                .Append(Engine::Tweens::Scale(node, 1.0F, static_cast<float>(kFrameSeconds) * 0.5F))
                .AppendCallback([this] { ++callbacks; });
        }
    }
};

// The plain loop's frame at time `time`: the values the tweens write, computed and written directly.
__attribute__((noinline)) void PlainFrame(Scene& scene, double time, double previous) {
    const Engine::Ease ease = Engine::Tweens::defaultEase();
    for (int i = 0; i < kTweens; ++i) {
        const double length = 0.5 + 0.001 * i;
        const double loops = time / length;
        const auto pass = static_cast<std::int64_t>(loops);
        double t = loops - static_cast<double>(pass);
        if (pass % 2 == 1) {
            t = 1.0 - t;
        }
        const float eased = Engine::Easing::Evaluate(ease, static_cast<float>(t));
        scene.movers[i]->SetLocalPosition(
            Engine::Vector3::LerpUnclamped({0, 0, 0}, {static_cast<float>(i), 1, 0}, eased));
    }
    for (Engine::Transform* node : scene.sequenced) {
        const double at = std::fmod(time, 0.5);
        if (at < 0.3) {
            node->SetLocalPosition(Engine::Vector3::LerpUnclamped(
                {0, 0, 0}, {0, 2, 0}, Engine::Easing::Evaluate(ease, static_cast<float>(at / 0.3))));
        } else {
            node->SetLocalScale(Engine::Vector3::LerpUnclamped(
                {1, 1, 1}, {1.5F, 1.5F, 1.5F}, Engine::Easing::Evaluate(ease, static_cast<float>((at - 0.3) / 0.2))));
        }
        if (std::fmod(previous, 0.5) > at) {
            ++scene.callbacks;
        }
    }
    for (Engine::Transform* node : scene.bumped) {
        node->SetLocalScale({1.2F, 1.2F, 1.2F});
        node->SetLocalScale({1.0F, 1.0F, 1.0F});
        ++scene.callbacks;
    }
}

void BM_TweenFrame(benchmark::State& state) {
    const int made = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The loop's own frame, the same objects without tweens.
        double empty = 0.0;
        {
            Scene scene(made);
            for (int frame = 0; frame < kFrames; ++frame) {
                const Clock::time_point start = Clock::now();
                scene.Frame();
                empty += MicrosecondsSince(start);
            }
        }
        Scene scene(made);
        scene.StartLiveTweens();
        scene.Frame();
        double tweens = 0.0;
        double plain = 0.0;
        double time = 0.0;
        for (int frame = 0; frame < kFrames; ++frame) {
            Clock::time_point start = Clock::now();
            scene.MakeSequences();
            scene.Frame();
            tweens += MicrosecondsSince(start);
            start = Clock::now();
            PlainFrame(scene, time + kFrameSeconds, time);
            plain += MicrosecondsSince(start);
            time += kFrameSeconds;
        }
        benchmark::DoNotOptimize(scene.callbacks);
        const double ours = (tweens - empty) / kFrames;
        state.counters["frame_us"] = tweens / kFrames;
        state.counters["empty_frame_us"] = empty / kFrames;
        state.counters["tween_us"] = ours;
        state.counters["plain_us"] = plain / kFrames;
        state.counters["tween_x"] = ours / (plain / kFrames);
        state.counters["live"] = Engine::Tweens::ActiveCount();
    }
}

BENCHMARK(BM_TweenFrame)->ArgName("made")->Arg(0)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
