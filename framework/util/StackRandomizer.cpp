/*
 * Picks random integers from a fixed range while holding back the latest results: the constructor
 * fills the range once, and each pick rebuilds the candidates, draws one and records it as recent.
 */
#include "framework/util/StackRandomizer.h"

#include "engine/core/Random.h"
#include "runtime/Errors.h"

#include <algorithm>

StackRandomizer::StackRandomizer(std::int32_t startValue, std::int32_t count, std::int32_t stackSize) : stackSize(0) {
    if (count < 1) {
        throw Runtime::ArgumentOutOfRangeError("count");
    }
    // A negative stack size avoids nothing, like a size of 0.
    this->stackSize = std::max(stackSize < count ? stackSize : count - 1, 0);
    objects.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        objects.push_back(startValue + i);
    }
}

std::int32_t StackRandomizer::GetRandomIndex() {
    copyArray.clear();
    for (const std::int32_t value : objects) {
        if (std::find(stack.begin(), stack.end(), value) == stack.end()) {
            copyArray.push_back(value);
        }
    }
    const std::int32_t chosen =
        copyArray[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(copyArray.size())))];
    stack.push_back(chosen);
    // With count 3 and a requested size of 5 the limit becomes 2, so the third pick pushes the
    // oldest value out and one candidate remains for the next draw.
    if (static_cast<std::int32_t>(stack.size()) > stackSize) {
        stack.erase(stack.begin());
    }
    return chosen;
}
