#pragma once
// Time: the frame's clock values, as the game reads them.
//
// Each frame the Loop reads its Clock once. The real time since the previous frame, capped at
// maximumDeltaTime (so a hitch or a long stay in the background never makes one giant step), is the
// unscaled delta; times timeScale, and capped again, it is the scaled deltaTime. time and unscaledTime are
// their sums since the Loop began. Fixed steps follow scaled time: fixedTime advances by fixedDeltaTime
// while it stays at or behind time, so a frame has 0..n steps and the catch-up after a capped frame is at
// most maximumDeltaTime / fixedDeltaTime + 1 steps (fixedDeltaTime is at least 0.0001, which bounds that);
// with timeScale 0 there are none. Inside a fixed step deltaTime() is fixedDeltaTime and time() is fixedTime.
//
// Defaults: timeScale 1, fixedDeltaTime 0.02, maximumDeltaTime 1/3, targetFrameRate -1 (as fast as
// possible). frameCount is 1 in the first frame. A Loop's construction resets everything to these.
//
// Thread: the main thread only.

#include <cstdint>
#include <memory>

namespace Engine {

class Clock;
class Loop;

class Time {
public:
    static float deltaTime() noexcept;
    static float unscaledDeltaTime() noexcept;
    static float time() noexcept;
    static double timeAsDouble() noexcept;
    static float unscaledTime() noexcept;
    static double unscaledTimeAsDouble() noexcept;
    static float fixedTime() noexcept;
    static float fixedDeltaTime() noexcept;
    // Greater than 0, else Runtime::ArgumentOutOfRangeError ("value"); a value below 0.0001 is raised to it.
    static void SetFixedDeltaTime(float value);
    static float timeScale() noexcept;
    // 0 or more, else Runtime::ArgumentOutOfRangeError ("value"). Takes effect from the next frame.
    static void SetTimeScale(float value);
    static float maximumDeltaTime() noexcept;
    // Greater than 0, else Runtime::ArgumentOutOfRangeError ("value").
    static void SetMaximumDeltaTime(float value);
    static std::int32_t frameCount() noexcept;
    static bool inFixedTimeStep() noexcept;
    // Real seconds since the Loop began, read from its clock at the call (0 without a Loop).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Frames per second that Loop::Run paces to; 0 or less runs as fast as possible.
    static int targetFrameRate() noexcept;
    static void SetTargetFrameRate(int value) noexcept;

private:
    friend class Loop;

    static void Reset(Clock* clock);
    static void BeginFrame();
    // Enters the next fixed step when one is due (and reports whether it did); EndFixedStep leaves it.
    static bool BeginFixedStep();
    static void EndFixedStep() noexcept;
};

} // namespace Engine
