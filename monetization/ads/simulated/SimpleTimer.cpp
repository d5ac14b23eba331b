/*
 * Counts a duration down by the deltas its owner feeds in and runs the stored callback on reaching
 * zero, or during the reset itself when the new duration is about zero.
 */
#include "monetization/ads/simulated/SimpleTimer.h"

#include "engine/core/math/Mathf.h"

#include <utility>

namespace Modules::Advertising {

SimpleTimer::SimpleTimer(float duration, Callback callback) {
    ResetTimer(duration, std::move(callback));
}

void SimpleTimer::ResetTimer(float duration, Callback callback) {
    completeCallback_ = std::move(callback);
    remainingTime_ = duration;
    if (Engine::Mathf::Approximately(duration, 0.0F) && completeCallback_) {
        // A copy: the callback may reset this timer.
        const Callback complete = completeCallback_;
        complete();
    }
}

void SimpleTimer::CustomUpdate(float delta) {
    // The negated test also turns away a NaN remaining time.
    if (!(remainingTime_ > 0.0F)) {
        return;
    }
    remainingTime_ -= delta;
    if (remainingTime_ <= 0.0F) {
        // Zeroed before the callback runs, so a new duration set inside the callback survives.
        remainingTime_ = 0.0F;
        if (completeCallback_) {
            const Callback complete = completeCallback_;
            complete();
        }
    }
}

} // namespace Modules::Advertising
