/*
 * Evaluates a curve through keys ordered by time, and builds a few common curves. SetKeys and
 * AddKey keep keys_ sorted, which the binary searches in AddKey and Evaluate rely on. Evaluate
 * first brings a time outside the keys back into their range, then finds the two keys around it
 * and hands them to EvaluateSegment. That picks a held value, a weighted Bezier or a Hermite
 * cubic, from the left key's outgoing side and the right key's incoming side.
 */
#include "engine/core/math/AnimationCurve.h"

#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool WeightsOut(const Keyframe& key) {
    return key.weightedMode == WeightedMode::Out || key.weightedMode == WeightedMode::Both;
}

bool WeightsIn(const Keyframe& key) {
    return key.weightedMode == WeightedMode::In || key.weightedMode == WeightedMode::Both;
}

// Tangents are slopes in value per unit of time, hence the factor dt. From (0, 0) to (2, 4) with
// flat tangents, time 1 gives s = 0.5 and the value 2; an outTangent of 2 adds 0.125 * 2 * 2 =
// 0.5. The keys' times must differ, which Evaluate ensures by choosing a right key strictly after
// time and a left key not after it.
float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

double Bezier(double p0, double p1, double p2, double p3, double u) {
    const double v = 1.0 - u;
    return v * v * v * p0 + 3.0 * v * v * u * p1 + 3.0 * v * u * u * p2 + u * u * u * p3;
}

double BezierDerivative(double p0, double p1, double p2, double p3, double u) {
    const double v = 1.0 - u;
    return 3.0 * v * v * (p1 - p0) + 6.0 * v * u * (p2 - p1) + 3.0 * u * u * (p3 - p2);
}

// With weights, time is itself a cubic of the parameter u, so this first solves x(u) = s for u and
// then evaluates the value cubic there. A side without a weight of its own takes the default.
float WeightedBezier(const Keyframe& k0, const Keyframe& k1, float time) {
    const double dt = double(k1.time) - k0.time;
    const double w0 = WeightsOut(k0) ? Mathf::Clamp01(k0.outWeight) : Keyframe::kDefaultWeight;
    const double w1 = WeightsIn(k1) ? Mathf::Clamp01(k1.inWeight) : Keyframe::kDefaultWeight;
    // Time control points on [0, 1] of the segment; with weights in [0, 1] x(u) never decreases.
    const double x1 = w0;
    const double x2 = 1.0 - w1;
    const double s = (double(time) - k0.time) / dt;

    double lo = 0.0;
    double hi = 1.0;
    // A good first guess: with both weights at one third x(u) equals u, and the loop ends at once.
    double u = s;
    for (int step = 0; step < 24; ++step) {
        const double error = Bezier(0.0, x1, x2, 1.0, u) - s;
        if (std::fabs(error) < 1e-7) {
            break;
        }
        // As x(u) never decreases, the sign of the error tells on which side of u the solution
        // lies.
        if (error > 0.0) {
            hi = u;
        } else {
            lo = u;
        }
        const double slope = BezierDerivative(0.0, x1, x2, 1.0, u);
        // On a nearly flat stretch lo - 1.0 is a value sure to fail the bracket test, which forces
        // a bisection. With both weights 1 the slope at u = 0.5 is 0.75 - 1.5 + 0.75 = 0.
        double next = slope > 1e-9 ? u - error / slope : lo - 1.0;
        // Newton's step is taken only while it stays inside the bracket; otherwise bisect.
        if (!(next > lo && next < hi)) {
            next = 0.5 * (lo + hi);
        }
        u = next;
    }
    const double y0 = k0.value;
    const double y1 = k0.value + w0 * dt * k0.outTangent;
    const double y2 = k1.value - w1 * dt * k1.inTangent;
    const double y3 = k1.value;
    return static_cast<float>(Bezier(y0, y1, y2, y3, u));
}

// An infinite tangent on either side makes a step: the left value holds until the right key's
// time. It is tested first because the cubics cannot give a finite result from it.
float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) {
        return k0.value;
    }
    if (WeightsOut(k0) || WeightsIn(k1)) {
        return WeightedBezier(k0, k1, time);
    }
    return Hermite(k0, k1, time);
}

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

// Keys with equal times are kept in the order given, unlike in AddKey. Evaluate at such a time
// starts from the last of them, so the curve jumps there.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    keys_ = std::move(keys);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    if (index < 0 || index >= length()) {
        throw Runtime::ArgumentOutOfRangeError("index", "Index out of bounds.");
    }
    return keys_[static_cast<std::size_t>(index)];
}

// Needs at least one key. With keys from 2 to 5, time 6 becomes 2 + 1 = 3 when looping and 2 + 2 =
// 4 in ping-pong. A span of zero is clamped, as there is no length to repeat.
float AnimationCurve::WrapTime(float time) const {
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float span = last - first;
    const WrapMode mode = time < first ? preWrapMode : postWrapMode;
    if (span <= 0.0f || mode == WrapMode::Clamp) {
        return Mathf::Clamp(time, first, last);
    }
    if (mode == WrapMode::Loop) {
        return first + Mathf::Repeat(time - first, span);
    }
    return first + Mathf::PingPong(time - first, span);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (keys_.size() == 1) {
        return keys_.front().value;
    }
    // NaN fails every comparison, so the search below would run to the end and return the last
    // key's value.
    if (std::isnan(time)) {
        return time;
    }
    if (time < keys_.front().time || time > keys_.back().time) {
        time = WrapTime(time);
    }
    // The first key strictly after time closes the segment; at or past the last key the last value holds.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    return EvaluateSegment(*(next - 1), *next, time);
}

// Returns the new key's index, or -1 with the curve unchanged when a key has exactly that time.
int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    if (at != keys_.end() && at->time == key.time) {
        return -1;
    }
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe(time, value));
    if (index < 0) {
        return index;
    }
    const auto i = static_cast<std::size_t>(index);
    // Read after the insertion, which may move the storage. An end key stands in for its missing
    // neighbour: adding (1, 1) between (0, 0) and (2, 4) gives the slope 4 / 2 = 2, and a lone key
    // gets 0.
    const Keyframe& before = keys_[i > 0 ? i - 1 : i];
    const Keyframe& after = keys_[i + 1 < keys_.size() ? i + 1 : i];
    float slope = 0.0f;
    if (after.time > before.time) {
        slope = (after.value - before.value) / (after.time - before.time);
    }
    keys_[i].inTangent = slope;
    keys_[i].outTangent = slope;
    return index;
}

// Equal times would divide by zero, so they give a single key with valueStart. Times in reverse
// order work too: the slope is the same and SetKeys sorts the keys.
AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)});
}

// Zero tangents make the curve level at both keys, and it passes the middle value halfway between
// them.
AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, value)});
    }
    return AnimationCurve({Keyframe(timeStart, value, 0.0f, 0.0f), Keyframe(timeEnd, value, 0.0f, 0.0f)});
}

} // namespace Engine
