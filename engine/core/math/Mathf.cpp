#include "engine/core/math/Mathf.h"

#include <climits>

namespace Engine::Mathf {

namespace {

template <typename T> T MinOf(std::initializer_list<T> values) {
    if (values.size() == 0) {
        return T{};
    }
    T result = *values.begin();
    for (T value : values) {
        if (value < result) {
            result = value;
        }
    }
    return result;
}

template <typename T> T MaxOf(std::initializer_list<T> values) {
    if (values.size() == 0) {
        return T{};
    }
    T result = *values.begin();
    for (T value : values) {
        if (value > result) {
            result = value;
        }
    }
    return result;
}

// Converts an already integral float to int without undefined behaviour: NaN gives 0, values outside the
// int range saturate. 2^31 is exactly representable as a float, so the bounds are exact.
int SaturateToInt(float integral) {
    if (std::isnan(integral)) {
        return 0;
    }
    if (integral >= 2147483648.0f) {
        return INT_MAX;
    }
    if (integral < -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(integral);
}

} // namespace

float Min(std::initializer_list<float> values) {
    return MinOf(values);
}
float Max(std::initializer_list<float> values) {
    return MaxOf(values);
}
int Min(std::initializer_list<int> values) {
    return MinOf(values);
}
int Max(std::initializer_list<int> values) {
    return MaxOf(values);
}

float InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return a + delta * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Repeat(float t, float length) {
    // The clamp catches the rounding case where t is a tiny negative number and t - floor(...) * length
    // rounds up to exactly length.
    const float wrapped = t - std::floor(t / length) * length;
    if (wrapped >= length) {
        return 0.0f;
    }
    return Clamp(wrapped, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), accurate enough for the step sizes of a frame.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        // Passing the target would overshoot: stop on it. The velocity is set to 0 directly rather than
        // derived by dividing by deltaTime, which would give NaN for a zero step.
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

bool Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Round(float f) {
    const float lower = std::floor(f);
    const float fraction = f - lower;
    if (fraction < 0.5f) {
        return lower;
    }
    if (fraction > 0.5f) {
        return lower + 1.0f;
    }
    // An exact half: pick the even neighbour.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int RoundToInt(float f) {
    return SaturateToInt(Round(f));
}
int FloorToInt(float f) {
    return SaturateToInt(std::floor(f));
}
int CeilToInt(float f) {
    return SaturateToInt(std::ceil(f));
}

int ClosestPowerOfTwo(int value) {
    if (value <= 1) {
        return 1;
    }
    if (value >= (1 << 30)) {
        return 1 << 30;
    }
    int upper = 1;
    while (upper < value) {
        upper <<= 1;
    }
    const int lower = upper >> 1;
    return (value - lower < upper - value) ? lower : upper;
}

bool IsPowerOfTwo(int value) {
    return value > 0 && (value & (value - 1)) == 0;
}

} // namespace Engine::Mathf
