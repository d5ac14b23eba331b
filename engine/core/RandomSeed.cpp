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

std::uint32_t Fold(std::uint64_t x) noexcept {
    return static_cast<std::uint32_t>(x ^ (x >> 32U));
}

// The run's seed in the low word, and the bit above it set while there is one, so that it is read in one load.
constexpr std::uint64_t kSeeded = std::uint64_t{1} << 32U;
std::atomic<std::uint64_t> runSeed{0};

// FNV-1a over the stage's word: a stage is named by its text, not by where the text is stored.
std::uint64_t HashWord(std::string_view word) noexcept {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char c : word) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    return hash;
}

} // namespace

std::uint32_t ClockSeed() noexcept {
    static std::atomic<std::uint64_t> counter{0};
    const auto steady = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return Fold(Mix(steady ^ Mix(wall ^ Mix(counter.fetch_add(1, std::memory_order_relaxed)))));
}

void SetRunSeed(std::optional<std::uint32_t> seed) noexcept {
    runSeed.store(seed ? kSeeded | *seed : 0, std::memory_order_relaxed);
}

std::optional<std::uint32_t> RunSeed() noexcept {
    const std::uint64_t value = runSeed.load(std::memory_order_relaxed);
    if ((value & kSeeded) == 0) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::uint32_t StageSeed(std::string_view stage, std::int64_t number) noexcept {
    const std::optional<std::uint32_t> run = RunSeed();
    if (!run) {
        return ClockSeed();
    }
    // Each part goes through the finaliser before the next is mixed in, so that neighbouring seeds, words and
    // numbers land far apart.
    return Fold(Mix(*run ^ Mix(HashWord(stage) ^ Mix(static_cast<std::uint64_t>(number)))));
}

} // namespace Engine
