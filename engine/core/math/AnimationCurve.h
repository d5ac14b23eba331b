#pragma once
// A curve of float values over time, defined by keyframes with tangents: easing, tuning curves, scales
// over a lifetime. Naming: see Math.h.
//
// Between two keys the curve is a cubic. When neither the left key's out side nor the right key's in side
// is weighted, it is the cubic Hermite spline of the two values and tangents (tangents are slopes, value
// per unit of time). When either side is weighted, it is the cubic Bezier through
// (t0, v0), (t0 + w0 dt, v0 + w0 dt m0), (t1 - w1 dt, v1 - w1 dt m1), (t1, v1), with dt = t1 - t0, m0 the
// left key's outTangent, m1 the right key's inTangent, w0 / w1 the weights of the weighted sides and 1/3 for
// an unweighted side (weights are clamped to [0, 1], which keeps time monotonic along the Bezier). The
// Bezier parameter for a time is found by Newton steps guarded by bisection (at most 24, to 1e-7 of the
// segment). With both weights 1/3 the Bezier is exactly the Hermite spline.
// An infinite tangent on either side of a segment makes it a step: the left key's value up to the right
// key's time.
// Outside the keys the wrap modes apply: Clamp holds the first / last value, Loop repeats the keyed span,
// PingPong bounces over it.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Engine {

// Which tangent sides of a key use their weights.
enum class WeightedMode : std::int16_t { None = 0, In = 1, Out = 2, Both = 3 };

// How a curve continues before its first and after its last key.
enum class WrapMode { Clamp, Loop, PingPong };

struct Keyframe {
    static constexpr float kDefaultWeight = 1.0f / 3.0f;

    float time = 0.0f;
    float value = 0.0f;
    // Slopes arriving at and leaving the key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    // Fractions of the neighbouring segment's duration that the tangent handles reach; used only on the
    // sides weightedMode names.
    float inWeight = kDefaultWeight;
    float outWeight = kDefaultWeight;
    WeightedMode weightedMode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent, float inWeight, float outWeight)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent), inWeight(inWeight),
          outWeight(outWeight) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time (stably, so equal times keep their order and make a jump).
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    // The keys in time order.
    const std::vector<Keyframe>& keys() const { return keys_; }
    // Replaces all keys (sorted as by the constructor).
    void SetKeys(std::vector<Keyframe> keys);
    // The number of keys.
    int length() const { return static_cast<int>(keys_.size()); }
    // The key at index; out of range throws Runtime::ArgumentOutOfRangeError.
    const Keyframe& operator[](int index) const;

    // The value at time: 0 for an empty curve, the key's value for a single key.
    float Evaluate(float time) const;
    // Inserts key in time order and returns its index; -1 (and no change) when a key already has that time.
    int AddKey(const Keyframe& key);
    // Adds a key whose in and out tangents are the slope between its neighbours after insertion (the slope
    // to the one neighbour at either end, 0 when it is the only key).
    int AddKey(float time, float value);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); one key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S curve with flat tangents between the two points; one key when the times are equal.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // value from timeStart to timeEnd; one key when the times are equal.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> keys_;
};

} // namespace Engine
