#include "engine/core/RandomSeed.h"

#include <atomic>
#include <chrono>

namespace Engine {

namespace {

// SplitMix64's finaliser: spreads every input bit over the whole word.
std::uint64_t Mix(std::uint64_t x) noexcept {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27U)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31U);
}

} // namespace

std::uint32_t ClockSeed() noexcept {
    static std::atomic<std::uint64_t> counter{0};
    const auto steady = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const std::uint64_t mixed = Mix(steady ^ Mix(wall ^ Mix(counter.fetch_add(1, std::memory_order_relaxed))));
    return static_cast<std::uint32_t>(mixed ^ (mixed >> 32U));
}

} // namespace Engine
