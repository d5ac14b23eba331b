#pragma once
// StackRandomizer: random picks from a range of integers that avoid the last few results, so that a value never
// comes again within stackSize + 1 consecutive picks (sounds, phrases, tips that should not repeat at once).
// Draws come from the engine's shared generator.
//
// Thread: the main thread (the shared generator's).

#include <cstdint>
#include <vector>

class StackRandomizer {
public:
    // The values 0 .. count - 1.
    StackRandomizer(std::int32_t count, std::int32_t stackSize) : StackRandomizer(0, count, stackSize) {}
    // The values startValue .. startValue + count - 1. The stack size is stackSize when that is smaller than
    // count, else count - 1. A count below 1 is Runtime::ArgumentOutOfRangeError ("count").
    StackRandomizer(std::int32_t startValue, std::int32_t count, std::int32_t stackSize);

    // A uniform pick among the values not in the stack of recent results, which it then joins (the oldest
    // result leaving when the stack is full).
    std::int32_t GetRandomIndex();

    std::int32_t StackSize() const noexcept { return stackSize; }

private:
    std::int32_t stackSize;
    std::vector<std::int32_t> objects;
    // Recent results, oldest first.
    std::vector<std::int32_t> stack;
    // The candidates of one pick, reused.
    std::vector<std::int32_t> copyArray;
};
