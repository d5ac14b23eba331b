#pragma once
// UniformRepeater<T>: a repeater with a fixed delay. MaxAttempts counts sends, the first included (default 2,
// 1000 ms apart); 0 or less retries for as long as the server fails, bounded only by the cancellation token.

#include "monetization/http/BaseRepeater.h"

namespace Http {

template <class T> class UniformRepeater final : public BaseRepeater<T> {
public:
    using BaseRepeater<T>::BaseRepeater;

    int Delay = 1000;
    int MaxAttempts = 2;

    int GetNextDelayTime() override {
        if (MaxAttempts > 0) {
            ++attempt_;
            if (attempt_ >= MaxAttempts) {
                return -1;
            }
        }
        return Delay;
    }
    void Reset() override { attempt_ = 0; }

private:
    int attempt_ = 0;
};

} // namespace Http
