#pragma once
// Seeds taken from the clock for generators that are not seeded explicitly.
//
// Thread: any. Two calls in the same clock tick still give different seeds, because a process-wide
// counter is mixed in; generators made one after the other therefore never repeat each other's sequences.

#include <cstdint>

namespace Engine {

std::uint32_t ClockSeed() noexcept;

} // namespace Engine
