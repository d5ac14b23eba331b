#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "runtime/Errors.h"

#include <algorithm>

namespace Engine {
namespace {

// Fixed steps compare sums of doubles; this much slack keeps a step that is due in exact arithmetic (say
// the fifth 0.02 step at six 1/60 s frames) from slipping to the next frame by a rounding error.
constexpr double kFixedStepSlack = 1e-7;

// The smallest fixed step. A smaller one could make a frame's catch-up practically endless (or truly endless
// once adding the step to the fixed time no longer changes it), so it is raised to this.
constexpr float kMinimumFixedDeltaTime = 0.0001F;

struct TimeState {
    Clock* clock = nullptr;
    double startup = 0.0;
    double lastFrame = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0F;
    float unscaledDeltaTime = 0.0F;
    float timeScale = 1.0F;
    float fixedDeltaTime = 0.02F;
    float maximumDeltaTime = 1.0F / 3.0F;
    std::int32_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

TimeState state;

} // namespace

float Time::deltaTime() noexcept {
    return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime;
}

float Time::unscaledDeltaTime() noexcept {
    return state.unscaledDeltaTime;
}

float Time::time() noexcept {
    return static_cast<float>(timeAsDouble());
}

double Time::timeAsDouble() noexcept {
    return state.inFixedStep ? state.fixedTime : state.time;
}

float Time::unscaledTime() noexcept {
    return static_cast<float>(state.unscaledTime);
}

double Time::unscaledTimeAsDouble() noexcept {
    return state.unscaledTime;
}

float Time::fixedTime() noexcept {
    return static_cast<float>(state.fixedTime);
}

float Time::fixedDeltaTime() noexcept {
    return state.fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float value) {
    if (!(value > 0.0F)) {
        throw Runtime::ArgumentOutOfRangeError("value", "The fixed time step must be greater than zero.");
    }
    state.fixedDeltaTime = std::max(value, kMinimumFixedDeltaTime);
}

float Time::timeScale() noexcept {
    return state.timeScale;
}

void Time::SetTimeScale(float value) {
    if (!(value >= 0.0F)) {
        throw Runtime::ArgumentOutOfRangeError("value", "The time scale cannot be negative.");
    }
    state.timeScale = value;
}

float Time::maximumDeltaTime() noexcept {
    return state.maximumDeltaTime;
}

void Time::SetMaximumDeltaTime(float value) {
    if (!(value > 0.0F)) {
        throw Runtime::ArgumentOutOfRangeError("value", "The maximum frame time must be greater than zero.");
    }
    state.maximumDeltaTime = value;
}

std::int32_t Time::frameCount() noexcept {
    return state.frameCount;
}

bool Time::inFixedTimeStep() noexcept {
    return state.inFixedStep;
}

float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}

double Time::realtimeSinceStartupAsDouble() {
    return state.clock != nullptr ? state.clock->Now() - state.startup : 0.0;
}

int Time::targetFrameRate() noexcept {
    return state.targetFrameRate;
}

void Time::SetTargetFrameRate(int value) noexcept {
    state.targetFrameRate = value;
}

void Time::Reset(Clock* clock) {
    state = TimeState{};
    state.clock = clock;
    if (clock != nullptr) {
        state.startup = clock->Now();
        state.lastFrame = state.startup;
    }
}

void Time::BeginFrame() {
    const double now = state.clock != nullptr ? state.clock->Now() : state.lastFrame;
    const double real = std::max(0.0, now - state.lastFrame);
    state.lastFrame = now;
    const double cap = state.maximumDeltaTime;
    const double unscaled = std::min(real, cap);
    // A frame of no real time adds no game time, whatever the scale (0 x infinity would be NaN).
    const double scaled = unscaled > 0.0 ? std::min(unscaled * state.timeScale, cap) : 0.0;
    state.unscaledDeltaTime = static_cast<float>(unscaled);
    state.deltaTime = static_cast<float>(scaled);
    state.unscaledTime += unscaled;
    state.time += scaled;
    // Wraps (after a year at 60 frames per second) instead of overflowing.
    state.frameCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(state.frameCount) + 1U);
}

bool Time::BeginFixedStep() {
    const double next = state.fixedTime + state.fixedDeltaTime;
    if (next > state.time + kFixedStepSlack) {
        return false;
    }
    state.fixedTime = next;
    state.inFixedStep = true;
    return true;
}

void Time::EndFixedStep() noexcept {
    state.inFixedStep = false;
}

} // namespace Engine
