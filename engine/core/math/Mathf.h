#pragma once
// Scalar maths in single precision: constants, clamping and interpolation, angle helpers, the critically
// damped SmoothDamp spring, rounding to integers, and the float comparison the game uses (Approximately).
//
// Angles are in degrees unless a name says radians (the trigonometric wrappers take radians).
// Pure functions of their arguments; any thread may call them.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace Engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float (a subnormal), not the machine epsilon.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

inline float Abs(float f) {
    return std::fabs(f);
}
// Abs(INT_MIN) wraps to INT_MIN instead of overflowing.
inline int Abs(int value) {
    return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value;
}
inline float Sqrt(float f) {
    return std::sqrt(f);
}
inline float Pow(float f, float p) {
    return std::pow(f, p);
}
inline float Exp(float power) {
    return std::exp(power);
}
// Natural logarithm.
inline float Log(float f) {
    return std::log(f);
}
// Logarithm of f in base p.
inline float Log(float f, float p) {
    return std::log(f) / std::log(p);
}
inline float Log10(float f) {
    return std::log10(f);
}
inline float Sin(float radians) {
    return std::sin(radians);
}
inline float Cos(float radians) {
    return std::cos(radians);
}
inline float Tan(float radians) {
    return std::tan(radians);
}
inline float Asin(float f) {
    return std::asin(f);
}
inline float Acos(float f) {
    return std::acos(f);
}
inline float Atan(float f) {
    return std::atan(f);
}
inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}
inline float Floor(float f) {
    return std::floor(f);
}
inline float Ceil(float f) {
    return std::ceil(f);
}

// Min and Max return the first argument unless the second is strictly smaller (larger); an empty list gives 0.
inline float Min(float a, float b) {
    return a < b ? a : b;
}
inline float Max(float a, float b) {
    return a > b ? a : b;
}
inline int Min(int a, int b) {
    return a < b ? a : b;
}
inline int Max(int a, int b) {
    return a > b ? a : b;
}
float Min(std::initializer_list<float> values);
float Max(std::initializer_list<float> values);
int Min(std::initializer_list<int> values);
int Max(std::initializer_list<int> values);

// +1 for zero and positive values, -1 for negative ones.
inline float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

inline float Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}
inline int Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// a + (b - a) * t with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Lerp between angles in degrees, taking the shorter way round.
float LerpAngle(float a, float b, float t);
// Moves current toward target by at most maxDelta; a negative maxDelta moves away.
float MoveTowards(float current, float target, float maxDelta);
// MoveTowards for angles in degrees, the shorter way round; the result lands exactly on target when reached.
float MoveTowardsAngle(float current, float target, float maxDelta);
// The shortest signed difference target - current in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// Hermite ease between from and to: t clamped to [0, 1], then 3t^2 - 2t^3.
float SmoothStep(float from, float to, float t);
// t wrapped into [0, length); negative t wraps from the top (Repeat(-1, 3) == 2).
float Repeat(float t, float length);
// t bounced between 0 and length (PingPong(-1, 3) == 1).
float PingPong(float t, float length);

// The critically damped spring that eases current toward target in about smoothTime seconds (smoothTime is
// raised to at least 0.0001), never faster than maxSpeed, advanced by deltaTime. currentVelocity is the
// spring's state, kept by the caller between calls. A step that would pass the target lands on it with the
// velocity set to 0, so the result never overshoots. deltaTime is explicit: this header knows no clock.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// True when |b - a| < max(1e-6 * max(|a|, |b|), 8 * Epsilon): a relative comparison that still treats
// values within a few subnormal steps of each other (and of zero) as equal.
bool Approximately(float a, float b);

// Rounds to the nearest integer; exact halves go to the even neighbour (Round(2.5) == 2, Round(-1.5) == -2).
float Round(float f);
// The integer forms saturate: values beyond the int range give INT_MIN / INT_MAX and NaN gives 0, so no
// input is undefined behaviour.
int RoundToInt(float f);
int FloorToInt(float f);
int CeilToInt(float f);

// The power of two nearest to value; a tie goes to the larger one. Values below 1 give 1 and values past
// 2^30 give 2^30, the largest positive int power of two.
int ClosestPowerOfTwo(int value);
bool IsPowerOfTwo(int value);

} // namespace Engine::Mathf
