#pragma once
// IncrementalRepeater<T>: a repeater whose n-th wait is BaseDelay × n, capped by MaxDelay when that is above 0.
// MaxAttempts counts sends (default 3); 0 or less is bounded only by the cancellation token.

#include "monetization/http/BaseRepeater.h"

#include <cstdint>
#include <limits>

namespace Http {

template <class T> class IncrementalRepeater final : public BaseRepeater<T> {
public:
    using BaseRepeater<T>::BaseRepeater;

    int BaseDelay = 1000;
    int MaxDelay = 0;
    int MaxAttempts = 3;

    int GetNextDelayTime() override {
        if (attempt_ < std::numeric_limits<int>::max()) {
            ++attempt_;
        }
        if (MaxAttempts > 0 && attempt_ >= MaxAttempts) {
            return -1;
        }
        // Computed wide: an endless repeater must not overflow into a negative (stopping) delay.
        const std::int64_t product = static_cast<std::int64_t>(BaseDelay) * attempt_;
        const std::int64_t clamped =
            product > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : product;
        if (MaxDelay > 0 && MaxDelay < clamped) {
            return MaxDelay;
        }
        return static_cast<int>(clamped);
    }
    void Reset() override { attempt_ = 0; }

private:
    int attempt_ = 0;
};

} // namespace Http
