// The template pool's cost beside a plain instantiate, in the same run, over the shipped Settings pop-up (a root
// with 25 objects below it): each step builds the pop-up's object tree and destroys it at once.
//   plain     Instantiate of the template already held: the floor that every way of building pays
//   pooled    PopupAssetService with a pool: the pool's lookup by path, then the instantiate
//   unpooled  PopupAssetService without a pool, as the game's hub builds it: the resources' lookup by path (a
//             cache hit after the first), then the instantiate
//   reload    the resources forget the template before each load, so it is read and parsed again: what a path
//             that kept no template would cost at every build
// Each figure is the mean per build in microseconds over kBuilds builds; pooled_x and unpooled_x are the figures
// over the plain one.

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "game/services/assets/PopupAssetService.h"
#include "game/services/assets/TemplatePool.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using Gx::Gui::PopupType;
using Gx::Services::Assets::PopupAssetService;

constexpr int kBuilds = 2000;
constexpr int kReloads = 200;

double MeanMicroseconds(int builds, const std::function<std::shared_ptr<Engine::Template>()>& load) {
    const auto start = Clock::now();
    for (int i = 0; i < builds; ++i) {
        Engine::GameObject* object = Engine::Instantiate(load());
        benchmark::DoNotOptimize(object);
        Engine::Object::DestroyImmediate(object);
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / builds;
}

void BM_TemplatePool(benchmark::State& state) {
    const char* source = std::getenv("BRINDLE_SOURCE_DIR");
    Engine::Resources::SetRootDirectory(std::string(source != nullptr ? source : ".") + "/assets/Resources");
    const auto clock = std::make_shared<Engine::ManualClock>();
    const auto loop = std::make_unique<Engine::Loop>(clock);
    const PopupAssetService pooled(std::make_shared<Gx::Services::Assets::TemplatePool>());
    const PopupAssetService unpooled;
    const auto held = unpooled.Load(PopupType::Settings);
    if (held == nullptr) {
        state.SkipWithError("no Settings pop-up template (set BRINDLE_SOURCE_DIR to the repository)");
        return;
    }
    for (auto _ : state) {
        const double plain = MeanMicroseconds(kBuilds, [&] { return held; });
        const double pool = MeanMicroseconds(kBuilds, [&] { return pooled.Load(PopupType::Settings); });
        const double resources = MeanMicroseconds(kBuilds, [&] { return unpooled.Load(PopupType::Settings); });
        const double reload = MeanMicroseconds(kReloads, [&] {
            Engine::Resources::UnloadAsset(unpooled.Load(PopupType::Settings));
            return unpooled.Load(PopupType::Settings);
        });
        state.counters["plain_us"] = plain;
        state.counters["pooled_us"] = pool;
        state.counters["unpooled_us"] = resources;
        state.counters["reload_us"] = reload;
        state.counters["pooled_x"] = pool / plain;
        state.counters["unpooled_x"] = resources / plain;
    }
    Engine::Resources::Reset();
}

BENCHMARK(BM_TemplatePool)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
