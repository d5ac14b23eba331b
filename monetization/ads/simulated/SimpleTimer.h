#pragma once
// SimpleTimer: the countdown of the simulated ad screen (the ad's duration, the close-button delay). ResetTimer
// sets the remaining time and the callback; CustomUpdate counts down and, when the time runs out, stays at 0 and
// runs the callback once. A reset to 0 runs the callback at once. A timer that has run out does nothing until it
// is reset.
//
// Thread: the main thread.

#include <functional>

namespace Modules::Advertising {

class SimpleTimer {
public:
    using Callback = std::function<void()>;

    SimpleTimer(float duration, Callback callback);

    void ResetTimer(float duration, Callback callback);
    void CustomUpdate(float delta);

    float RemainingTime() const noexcept { return remainingTime_; }
    void SetRemainingTime(float value) noexcept { remainingTime_ = value; }

private:
    Callback completeCallback_;
    float remainingTime_ = 0.0F;
};

} // namespace Modules::Advertising
