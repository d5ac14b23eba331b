#pragma once
// The motions of values read and written through accessors: ValueMotion<T> goes from the value it reads when it
// begins to an end value (or, relative, to that value plus an offset), interpolating by TweenValue<T>; integers
// interpolate in double precision and round to the nearest whole number (halves away from zero). Rotations
// interpolate spherically, so a turn to a rotation takes the shorter way.
//
// Internal to the tween module. Thread: the main thread only.

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/tween/detail/TweenMotion.h"

#include <climits>
#include <cmath>
#include <functional>
#include <utility>

namespace Engine::Detail {

template <class T> struct TweenValue {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
};

// Vectors and colours use the generic form above (a + (b - a) t, inline: it runs for every tween every frame).

template <> struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    // A relative rotation turns the start by the offset about the start's own axes.
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
};

template <> struct TweenValue<int> {
    static int Lerp(int a, int b, float t) {
        const double value = std::round(static_cast<double>(a) + (static_cast<double>(b) - a) * t);
        if (!(value >= static_cast<double>(INT_MIN))) {
            return INT_MIN;
        }
        if (value >= static_cast<double>(INT_MAX)) {
            return INT_MAX;
        }
        return static_cast<int>(value);
    }
    static int Add(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
};

template <class T> class ValueMotion final : public TweenMotion {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueMotion(TweenKey animated, Getter get, Setter set, T end)
        : TweenMotion(std::move(animated)), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    void Capture() override {
        if (captured()) {
            return;
        }
        start_ = get_();
        if (relative_) {
            end_ = TweenValue<T>::Add(start_, end_);
        }
        MarkCaptured();
    }

    void Apply(float progress) override { set_(TweenValue<T>::Lerp(start_, end_, progress)); }

    bool SetRelative() override {
        relative_ = true;
        return true;
    }

    bool MakeFrom() override {
        const T present = get_();
        start_ = relative_ ? TweenValue<T>::Add(present, end_) : end_;
        end_ = present;
        MarkCaptured();
        set_(start_);
        return true;
    }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    bool relative_ = false;
};

} // namespace Engine::Detail
