#pragma once
// SchedulerTask: one call held by the Scheduler (Scheduler.h), and SchedulerTarget, the owner it belongs to.
//
// A task is shared: the caller of Scheduler::CallMethodWithDelay holds the same object as the scheduler's lists.
// Its fields are the main thread's once the task was handed over.
//
// Thread: the main thread (a SchedulerTarget may be made on any thread).

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "runtime/Delegate.h"

#include <cstddef>
#include <memory>
#include <type_traits>

// The owner of a scheduled call. Its identity (the owner's address) is what pausing and unscheduling match on;
// its liveness decides whether the call may still run: an engine object reads as gone once destroyed, an
// object held by shared pointer once it expired, and an object given by plain pointer is taken as living for
// as long as its tasks do (its owner unschedules them before it dies). An empty target never runs, but it is
// not gone either: it never had an owner to lose.
class SchedulerTarget {
public:
    SchedulerTarget() noexcept = default;
    SchedulerTarget(std::nullptr_t) noexcept {} // NOLINT(google-explicit-constructor): reads like a null owner

    template <class T>
    SchedulerTarget(T* target) // NOLINT(google-explicit-constructor): owners are given as `this`
        : identity_(IdentityOf(target)) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (const auto* object = dynamic_cast<const Engine::Object*>(target)) {
                engineObject_ = const_cast<Engine::Object*>(object); // NOLINT: a handle only reads liveness
                kind_ = Kind::EngineObject;
            }
        }
    }

    template <class T>
    SchedulerTarget(const std::shared_ptr<T>& target) // NOLINT(google-explicit-constructor): shared owners
        : identity_(IdentityOf(target.get())), shared_(target), kind_(target ? Kind::Shared : Kind::None) {}

    // The owner's address (nullptr for an empty target).
    const void* Identity() const noexcept { return identity_; }
    // Whether the owner is set and has not gone away. Main thread for engine objects.
    bool IsAlive() const noexcept;
    // Whether the owner was set and has gone away (a destroyed engine object, an expired shared owner), so
    // that no call of it can ever run again. Main thread for engine objects.
    bool IsGone() const noexcept;

    friend bool operator==(const SchedulerTarget& a, const SchedulerTarget& b) noexcept {
        return a.identity_ == b.identity_;
    }

private:
    enum class Kind { None, Plain, EngineObject, Shared };

    template <class T> static const void* IdentityOf(T* target) noexcept {
        if (target == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_polymorphic_v<T>) {
            // The most derived object, so that an owner seen through any of its bases matches itself.
            return dynamic_cast<const void*>(target);
        } else {
            return static_cast<const void*>(target);
        }
    }

    const void* identity_ = nullptr;
    Engine::Ref<Engine::Object> engineObject_;
    std::weak_ptr<const void> shared_;
    Kind kind_ = identity_ != nullptr ? Kind::Plain : Kind::None;
};

class SchedulerTask : public std::enable_shared_from_this<SchedulerTask> {
public:
    using Callback = Runtime::Delegate<void()>;

    // A repeating task (AutoRemove false), or a one-shot one with autoRemove; Elapsed 0, not paused.
    SchedulerTask(SchedulerTarget target, Callback method, float interval, bool isNeedUnscaledDeltaTime,
                  bool autoRemove = false);

    // One step: nothing when the task was marked for removal; when the owner is gone (SchedulerTarget::IsGone)
    // the task, one-shot or repeating, is marked for removal and leaves the scheduler, since it can never run
    // again; nothing either when the target is empty, the method is missing or the task is paused; otherwise
    // deltaTime is collected and, once Interval is reached, Interval is taken off (the remainder stays) and the
    // method runs. A one-shot task is marked for removal before its method runs, so that a method that fails
    // never runs again.
    void CustomUpdate(float deltaTime);
    // Interval - Elapsed, clamped to 0 .. Interval.
    float GetRemainingTime() const noexcept;
    // Whether an unschedule (or the end of a one-shot task) has marked the task; it then runs no more.
    bool IsMarkedForRemoval() const noexcept { return markedForRemoval_; }

    SchedulerTarget Target;
    Callback Method;
    float Interval;
    float Elapsed = 0.0F;
    bool AutoRemove;
    bool Paused = false;
    bool IsNeedUnscaledDeltaTime;

private:
    friend class Scheduler;
    // Marks the task and has the registered scheduler, if any, take it out of its live list at its next update.
    void Retire();

    bool markedForRemoval_ = false;
};
