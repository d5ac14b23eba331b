// The object model under many objects, each beside a plain loop doing the same work without the engine, in the
// same run:
//   create    n game objects with one behaviour each           n objects of a plain class made with new
//   frame     one frame of the Loop on a manual clock (1/60 s),  virtual calls over the same behaviours, one per
//             mean of 300 frames                                 pass the frame makes: FixedUpdate for each fixed
//                                                                step the engine took, Update, LateUpdate; each
//                                                                right after the engine's frame
//                                                                and a second baseline, the contiguous loop: n
//                                                                plain objects side by side in one array, one
//                                                                virtual Update call each
//   destroy   Object::Destroy of every object and the frame     delete of the plain objects
//             whose deferred-destroy phase takes them
//   quit      the Loop's end with n objects alive               (the same delete)
// Each figure is the mean per operation of one pass at that size (ms for the whole set, us per frame); the
// frame ratios are ours over the plain loop's (frame_x) and over the contiguous loop's (frame_contiguous_x).
//
// Two kinds of behaviour: Ticker has one trivial Update and the base's empty FixedUpdate and LateUpdate, as most
// behaviours have; BusyTicker overrides those two as well (empty), so that every pass of the engine calls into
// it as the plain loop does.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

// Outside an anonymous namespace, so that the compiler cannot see every override and turn the plain loop's virtual
// calls into direct ones. The per-frame calls are made public, so that the plain loop can make them.
namespace ObjectModelBench {

class Ticker : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(Ticker)
    using Engine::Behaviour::FixedUpdate;
    using Engine::Behaviour::LateUpdate;
    void Update() override { ++ticks; }
    std::int64_t ticks = 0;
};

class BusyTicker : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(BusyTicker)
    void FixedUpdate() override {}
    void Update() override { ++ticks; }
    void LateUpdate() override {}
    std::int64_t ticks = 0;
};

// The plain loop's objects: the same calls without the engine.
class PlainTicker {
public:
    PlainTicker() = default;
    PlainTicker(const PlainTicker&) = delete;
    PlainTicker& operator=(const PlainTicker&) = delete;
    virtual ~PlainTicker() = default;
    virtual void Update() { ++ticks; }
    std::int64_t ticks = 0;
};

} // namespace ObjectModelBench

namespace {

using ObjectModelBench::BusyTicker;
using ObjectModelBench::PlainTicker;
using ObjectModelBench::Ticker;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr int kFrames = 300;
constexpr double kFrameSeconds = 1.0 / 60.0;

struct World {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Loop> loop = std::make_unique<Engine::Loop>(clock);
    // Fixed steps the engine took in the last frame, for the plain loop to make the same FixedUpdate passes.
    int stepsThisFrame = 0;

    World() {
        loop->AddHook(Engine::FramePhase::FixedPhysics, "count", [this] { ++stepsThisFrame; });
    }

    void Frame() {
        stepsThisFrame = 0;
        clock->Advance(kFrameSeconds);
        loop->RunFrame();
    }
};

// GCC would otherwise guess the one target of the plain loop's calls (speculative devirtualization) and inline
// it, which turns the baseline into something cheaper than a loop of virtual calls.
#if defined(__GNUC__) && !defined(__clang__)
#define BRINDLE_REAL_VIRTUAL_CALLS __attribute__((noinline, optimize("no-devirtualize-speculatively")))
#else
#define BRINDLE_REAL_VIRTUAL_CALLS __attribute__((noinline))
#endif

// The plain loop's frame: the calls the engine's frame made, without the engine.
template <class T> BRINDLE_REAL_VIRTUAL_CALLS void PlainFrame(int fixedSteps, const std::vector<T*>& tickers) {
    for (int step = 0; step < fixedSteps; ++step) {
        for (T* ticker : tickers) {
            ticker->FixedUpdate();
        }
    }
    for (T* ticker : tickers) {
        ticker->Update();
    }
    for (T* ticker : tickers) {
        ticker->LateUpdate();
    }
}

// The contiguous loop's frame: one virtual call per object of an array, with nothing between them. The objects'
// type is known here, so GCC must also be kept from turning the calls into direct ones.
#if defined(__GNUC__) && !defined(__clang__)
#define BRINDLE_CONTIGUOUS_CALLS __attribute__((noinline, optimize("no-devirtualize", "no-devirtualize-speculatively")))
#else
#define BRINDLE_CONTIGUOUS_CALLS __attribute__((noinline))
#endif
BRINDLE_CONTIGUOUS_CALLS void ContiguousFrame(std::vector<PlainTicker>& tickers) {
    for (PlainTicker& ticker : tickers) {
        ticker.Update();
    }
}

template <class T> std::vector<Engine::GameObject*> Populate(int count, std::vector<T*>* tickers) {
    std::vector<Engine::GameObject*> objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Ticker");
        T* ticker = object->AddComponent<T>();
        if (tickers != nullptr) {
            tickers->push_back(ticker);
        }
        objects.push_back(object);
    }
    return objects;
}

template <class T> void BM_ObjectModel(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        World world;
        std::vector<T*> tickers;
        tickers.reserve(static_cast<std::size_t>(count));

        Clock::time_point start = Clock::now();
        std::vector<Engine::GameObject*> objects = Populate<T>(count, &tickers);
        const double create = MillisecondsSince(start);

        std::vector<PlainTicker> contiguous(static_cast<std::size_t>(count));

        world.Frame(); // the Start calls
        // Each engine frame is followed by the baselines', so that a change in the machine's load meets all three.
        double frames = 0.0;
        double plainFrames = 0.0;
        double contiguousFrames = 0.0;
        for (int frame = 0; frame < kFrames; ++frame) {
            start = Clock::now();
            world.Frame();
            frames += MillisecondsSince(start);
            start = Clock::now();
            PlainFrame(world.stepsThisFrame, tickers);
            plainFrames += MillisecondsSince(start);
            start = Clock::now();
            ContiguousFrame(contiguous);
            contiguousFrames += MillisecondsSince(start);
        }
        benchmark::DoNotOptimize(tickers.front()->ticks);
        benchmark::DoNotOptimize(contiguous.back().ticks);

        start = Clock::now();
        for (Engine::GameObject* object : objects) {
            Engine::Object::Destroy(object);
        }
        world.Frame();
        const double destroy = MillisecondsSince(start);

        Populate<T>(count, nullptr);
        start = Clock::now();
        world.loop.reset();
        const double quit = MillisecondsSince(start);

        start = Clock::now();
        std::vector<std::unique_ptr<PlainTicker>> plain;
        plain.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            plain.push_back(std::make_unique<PlainTicker>());
        }
        const double plainCreate = MillisecondsSince(start);
        for (const auto& object : plain) {
            object->Update();
        }
        benchmark::DoNotOptimize(plain.back()->ticks);
        start = Clock::now();
        plain.clear();
        const double plainDestroy = MillisecondsSince(start);

        state.counters["create_ms"] = create;
        state.counters["plain_create_ms"] = plainCreate;
        state.counters["frame_us"] = frames * 1000.0 / kFrames;
        state.counters["plain_frame_us"] = plainFrames * 1000.0 / kFrames;
        state.counters["frame_x"] = frames / plainFrames;
        state.counters["contiguous_frame_us"] = contiguousFrames * 1000.0 / kFrames;
        state.counters["frame_contiguous_x"] = frames / contiguousFrames;
        state.counters["destroy_ms"] = destroy;
        state.counters["quit_ms"] = quit;
        state.counters["plain_destroy_ms"] = plainDestroy;
    }
}

BENCHMARK_TEMPLATE(BM_ObjectModel, Ticker)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ObjectModel, BusyTicker)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
