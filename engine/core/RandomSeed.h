#pragma once
// Seeds for the engine's generators: from the clock for the ones that are not seeded explicitly, and from the
// run's seed for the stages of a reproducible run.
//
// ClockSeed: two calls in the same clock tick still give different seeds, because a process-wide counter is mixed
// in; generators made one after the other therefore never repeat each other's sequences.
//
// The run's seed: a player's run has none, and every generator starts from the clock. A run that must repeat
// itself (a scripted scenario, a `--seed` run) sets one at start-up (Random::SeedRun). From it StageSeed derives a
// seed for each stage of the run, named by a word and a number (the level being built, "level" and 3): the same
// seed in every run with that run seed, however many draws came before the stage (a start-up that took more
// frames, effects that drew more), so what a stage draws depends only on the run's seed and on what happens in the
// stage itself. Different words or numbers give unrelated seeds. Without a run seed StageSeed is ClockSeed.
//
// Thread: any. The run's seed is set before the game starts and is read atomically.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

std::uint32_t ClockSeed() noexcept;

// Sets the run's seed, or clears it (std::nullopt: a player's run).
void SetRunSeed(std::optional<std::uint32_t> seed) noexcept;
std::optional<std::uint32_t> RunSeed() noexcept;

// The seed of one stage of the run: derived from the run's seed, the stage's word and its number when the run is
// seeded, else ClockSeed().
std::uint32_t StageSeed(std::string_view stage, std::int64_t number) noexcept;

} // namespace Engine
