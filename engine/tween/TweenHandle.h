#pragma once
// TweenHandle: what Tween and Sequence handles share: the settings of a tween, its callbacks, and killing,
// completing and moving it. A handle is a weak reference (the pooled node and its generation): once the tween is
// killed or has completed, the handle reads as inactive and every call on it does nothing.
//
// Settings and when they may change:
//   SetId, SetTarget        any time (they only decide what Tweens::Kill and IsTweening match, and what keeps the
//                           tween alive). The target of a motion is the object it animates unless set otherwise.
//   SetEase, SetDelay, SetLoops, SetPhase, SetUnscaledTime, SetRelative, OnComplete, OnUpdate
//                           until the tween first moves (its first update, a Goto, a Complete) and, for a tween
//                           put into a sequence, until then: afterwards Runtime::InvalidOperationError. The phase
//                           and time of a tween inside a sequence are its sequence's.
//   From                    once, before the tween moves: the given end value becomes the start and the present
//                           value the end, and the start value is written at once.
// Errors: a negative or non-finite delay is Runtime::ArgumentOutOfRangeError ("seconds"); loops other than -1
// (endless) or 1 and more are ArgumentOutOfRangeError ("loops"); an ease on a sequence, SetRelative or From on
// something that has no such form, are InvalidOperationError.
//
// Defaults: no id, the animated object as target, the game-wide default ease (Tweens::defaultEase) for motions
// from a start to an end value, Linear for shakes, punches and delayed calls, no delay, one loop, the normal
// phase, scaled time. Every tween is removed (killed) once it has completed.
//
// Thread: the main thread only.

#include "engine/core/math/AnimationCurve.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenKey.h"
#include "engine/tween/TweenOptions.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

class Tweens;

namespace Detail {

struct TweenNode;

// The operations behind the handles; a stale handle (node killed or reused) makes each one do nothing.
class TweenControl {
public:
    static TweenNode* Live(TweenNode* node, std::uint32_t generation) noexcept;
    static void SetId(TweenNode* node, std::uint32_t generation, const TweenKey& id);
    static void SetTarget(TweenNode* node, std::uint32_t generation, const TweenKey& target);
    static void SetEase(TweenNode* node, std::uint32_t generation, Ease ease);
    static void SetEase(TweenNode* node, std::uint32_t generation, const AnimationCurve& curve);
    static void SetDelay(TweenNode* node, std::uint32_t generation, float seconds);
    static void SetLoops(TweenNode* node, std::uint32_t generation, int loops, LoopType type);
    static void SetPhase(TweenNode* node, std::uint32_t generation, TweenPhase phase);
    static void SetUnscaledTime(TweenNode* node, std::uint32_t generation, bool unscaled);
    static void SetRelative(TweenNode* node, std::uint32_t generation);
    static void From(TweenNode* node, std::uint32_t generation);
    static void OnComplete(TweenNode* node, std::uint32_t generation, std::function<void()> callback);
    static void OnUpdate(TweenNode* node, std::uint32_t generation, std::function<void()> callback);
    static void Goto(TweenNode* node, std::uint32_t generation, float time);
    static void Kill(TweenNode* node, std::uint32_t generation, bool complete);
    static bool IsPlaying(TweenNode* node, std::uint32_t generation) noexcept;
    static float Duration(TweenNode* node, std::uint32_t generation, bool includeLoops) noexcept;
    static float Elapsed(TweenNode* node, std::uint32_t generation) noexcept;
    static TweenKey Id(TweenNode* node, std::uint32_t generation);
};

} // namespace Detail

template <class Self> class TweenHandle {
public:
    // Alive: neither killed nor completed.
    bool IsActive() const noexcept { return Detail::TweenControl::Live(node_, generation_) != nullptr; }
    explicit operator bool() const noexcept { return IsActive(); }
    // Alive and past its delay, not yet complete.
    bool IsPlaying() const noexcept { return Detail::TweenControl::IsPlaying(node_, generation_); }

    Self& SetId(const TweenKey& id) { return Do(&Detail::TweenControl::SetId, id); }
    Self& SetTarget(const TweenKey& target) { return Do(&Detail::TweenControl::SetTarget, target); }
    Self& SetEase(Ease ease) {
        Detail::TweenControl::SetEase(node_, generation_, ease);
        return self();
    }
    // The curve maps normalised time (0 .. 1) to progress.
    Self& SetEase(const AnimationCurve& curve) {
        Detail::TweenControl::SetEase(node_, generation_, curve);
        return self();
    }
    Self& SetDelay(float seconds) { return Do(&Detail::TweenControl::SetDelay, seconds); }
    // loops: -1 for endless, else 1 or more.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Detail::TweenControl::SetLoops(node_, generation_, loops, type);
        return self();
    }
    Self& SetPhase(TweenPhase phase) { return Do(&Detail::TweenControl::SetPhase, phase); }
    Self& SetUnscaledTime(bool unscaled = true) { return Do(&Detail::TweenControl::SetUnscaledTime, unscaled); }
    // The end value is an offset from the value the tween finds when it begins.
    Self& SetRelative() {
        Detail::TweenControl::SetRelative(node_, generation_);
        return self();
    }
    Self& From() {
        Detail::TweenControl::From(node_, generation_);
        return self();
    }
    // After the last loop, before the tween is removed.
    Self& OnComplete(std::function<void()> callback) {
        return Do(&Detail::TweenControl::OnComplete, std::move(callback));
    }
    // After every move of the tween (each frame it runs, and each time its sequence moves it).
    Self& OnUpdate(std::function<void()> callback) { return Do(&Detail::TweenControl::OnUpdate, std::move(callback)); }
    // Moves the play head to a time after the delay (loops included) at once and writes the values there, without
    // callbacks; values of steps reached are captured now. A tween placed at its end is removed at its next
    // update, without callbacks. Only for a tween that is not inside a sequence.
    Self& Goto(float time) { return Do(&Detail::TweenControl::Goto, time); }

    // Stops the tween. With complete it first plays the rest of its timeline at once: end values written,
    // callbacks passed run in time order, then OnComplete; an endless tween stops where it is. A tween inside a
    // sequence only stops animating; its sequence goes on.
    void Kill(bool complete = false) { Detail::TweenControl::Kill(node_, generation_, complete); }
    void Complete() { Kill(true); }

    // One loop (includeLoops false) or the delay and every loop; infinity for endless tweens.
    float Duration(bool includeLoops = true) const noexcept {
        return Detail::TweenControl::Duration(node_, generation_, includeLoops);
    }
    // The time played after the delay, loops included.
    float Elapsed() const noexcept { return Detail::TweenControl::Elapsed(node_, generation_); }
    TweenKey id() const { return Detail::TweenControl::Id(node_, generation_); }

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) noexcept {
        return a.node_ == b.node_ && a.generation_ == b.generation_;
    }

protected:
    TweenHandle() noexcept = default;
    TweenHandle(Detail::TweenNode* node, std::uint32_t generation) noexcept : node_(node), generation_(generation) {}

    Detail::TweenNode* node_ = nullptr;
    std::uint32_t generation_ = 0;

private:
    Self& self() noexcept { return static_cast<Self&>(*this); }
    template <class F, class A> Self& Do(F operation, A&& argument) {
        operation(node_, generation_, std::forward<A>(argument));
        return self();
    }
};

} // namespace Engine
