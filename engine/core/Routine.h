#pragma once
// Resumable routines: C++20 coroutines that a behaviour runs over several frames.
//
//     Engine::Routine Blink(Light* light) {
//         for (int i = 0; i < 3; ++i) {
//             light->SetEnabled(!light->enabled());
//             co_yield Engine::WaitForSeconds(0.5F);
//         }
//     }
//     Engine::Coroutine blinking = StartCoroutine(Blink(light));   // inside a Behaviour
//
// Main types: Routine (the coroutine type; a function returning it is a routine), the wait instructions
// below, Coroutine (Coroutine.h: the handle of a started routine), and Behaviour::StartCoroutine,
// StopCoroutine and StopAllCoroutines, which run and stop them.
//
// A routine does nothing until it is started. StartCoroutine runs its first step at once, inside the call,
// up to its first wait; the frame loop resumes it later. Every wait is written either `co_yield x` or
// `co_await x`:
//   nullptr, WaitForNextFrame{}  resume in the routines phase (after Update) of the next frame.
//   WaitForSeconds(s)            resume in the routines phase of the first later frame whose game time
//                                (Time::timeAsDouble, scaled) is at least s past the time of the wait: it stalls
//                                while the time scale is 0 and takes twice the frames at scale 0.5. A wait of 0
//                                or less (or NaN) lasts until the next frame.
//   WaitForSecondsRealtime(s)    the same on real time (Time::realtimeSinceStartupAsDouble), whatever the scale.
//   WaitUntil(f) / WaitWhile(f)  resume in the routines phase of the first later frame in which f() is true /
//                                false; f is called once per frame in that phase, starting with the next frame.
//   WaitForEndOfFrame{}          resume at the end of this frame, in the EndOfFrame phase (after LateUpdate, the
//                                GUI pass and rendering, before the deferred destroys); a routine that waits for
//                                it while already in that phase resumes at the end of the next frame.
//   WaitForFixedUpdate{}         resume right after the next fixed step (after its FixedUpdate calls and contact
//                                calls); with time scale 0 there are no fixed steps, so it stalls.
//   another Routine              a nested routine: it starts at once and runs to completion, then the outer
//                                routine goes on in the same step; an error in it goes on into the outer one.
//   a Coroutine (handle)         resume once that started routine has ended: right after its last step when it
//                                finishes, in the next routines phase when it is stopped; at once when it had
//                                already ended.
// Any wait other than a nested routine and an ended handle lasts at least until the next frame or pass, so a
// loop that waits cannot hang a frame.
//
// Life: a routine belongs to the behaviour that started it. It is stopped, and its coroutine frame destroyed
// (destructors of its locals run, it is never resumed), by StopCoroutine, StopAllCoroutines, by deactivation
// of the behaviour's game object (or an ancestor) and by destruction of the behaviour or its object. Disabling
// the behaviour alone does not stop it. A routine that stops itself runs on to its next wait and ends there.
// Every step runs inside the engine's Guard with the behaviour as context: an error ends the routine and is
// logged, and the frame goes on.
//
// Frames keep what the routine's parameters hold; a coroutine lambda's captures live in the lambda object,
// not in the frame, so pass what the body needs as parameters (or make the routine a member function).
//
// Thread: the main thread only.

#include "engine/core/Coroutine.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace Engine {

struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) noexcept : seconds(seconds) {}
    float seconds;
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) noexcept : seconds(seconds) {}
    float seconds;
};

// Throws Runtime::ArgumentNullError ("predicate") for an empty predicate.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate);
    std::function<bool()> predicate;
};

// Throws Runtime::ArgumentNullError ("predicate") for an empty predicate.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> predicate);
    std::function<bool()> predicate;
};

class Routine;

namespace Detail {

class NestedRoutineAwaiter;

// What a suspended routine waits for, with the moment of the wait that the scheduler compares against.
struct WaitFrames {
    std::int32_t frame; // resume in the routines phase of a later frame
};
struct WaitPass {
    std::uint64_t pass; // resume in a later end-of-frame or fixed-step pass
    bool fixed;
};
struct WaitTime {
    std::int32_t frame;
    double until;
    bool realtime;
};
struct WaitCondition {
    std::int32_t frame;
    std::function<bool()> predicate;
    bool resumeWhen; // resume once predicate() == resumeWhen
};
struct WaitRoutine {
    std::int32_t frame;
    std::weak_ptr<RoutineEntry> other;
};
using Wait = std::variant<std::monostate, WaitFrames, WaitPass, WaitTime, WaitCondition, WaitRoutine>;

// The wait for each instruction, taken at the moment of the wait.
Wait MakeWait(const WaitForNextFrame& instruction);
Wait MakeWait(const WaitForEndOfFrame& instruction);
Wait MakeWait(const WaitForFixedUpdate& instruction);
Wait MakeWait(const WaitForSeconds& instruction);
Wait MakeWait(const WaitForSecondsRealtime& instruction);
Wait MakeWait(WaitUntil instruction);
Wait MakeWait(WaitWhile instruction);
Wait MakeWait(const Coroutine& other);

} // namespace Detail

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // An empty routine (what a moved-from one reads as).
    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // Destroys the coroutine frame (and, through it, any nested routine it is waiting for).
    ~Routine();

    explicit operator bool() const noexcept { return static_cast<bool>(handle_); }

private:
    friend class Detail::RoutineScheduler;
    friend class Detail::NestedRoutineAwaiter;
    explicit Routine(Handle handle) noexcept : handle_(handle) {}

    Handle handle_;
};

namespace Detail {

// Suspends the routine with its wait recorded in the routine's entry; an empty wait does not suspend.
class RoutineWaitAwaiter {
public:
    explicit RoutineWaitAwaiter(Wait wait) noexcept : wait_(std::move(wait)) {}
    bool await_ready() const noexcept { return std::holds_alternative<std::monostate>(wait_); }
    void await_suspend(Routine::Handle routine) noexcept;
    void await_resume() const noexcept {}

private:
    Wait wait_;
};

// Runs a nested routine to its end, then resumes the outer one (passing on the nested one's error).
class NestedRoutineAwaiter {
public:
    explicit NestedRoutineAwaiter(Routine&& nested) noexcept : nested_(std::move(nested)) {}
    bool await_ready() const noexcept { return !nested_; }
    std::coroutine_handle<> await_suspend(Routine::Handle outer) noexcept;
    void await_resume() const;

private:
    Routine nested_;
};

// Hands control back to the outer routine of a nested one, or to the scheduler.
struct RoutineFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace Detail

struct Routine::promise_type {
    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Detail::RoutineFinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Detail::RoutineWaitAwaiter yield_value(std::nullptr_t) {
        return Detail::RoutineWaitAwaiter(Detail::MakeWait(WaitForNextFrame{}));
    }
    template <class Instruction> Detail::RoutineWaitAwaiter yield_value(Instruction&& instruction) {
        return Detail::RoutineWaitAwaiter(Detail::MakeWait(std::forward<Instruction>(instruction)));
    }
    Detail::NestedRoutineAwaiter yield_value(Routine&& nested) noexcept {
        return Detail::NestedRoutineAwaiter(std::move(nested));
    }

    Detail::RoutineWaitAwaiter await_transform(std::nullptr_t) { return yield_value(nullptr); }
    template <class Instruction> Detail::RoutineWaitAwaiter await_transform(Instruction&& instruction) {
        return yield_value(std::forward<Instruction>(instruction));
    }
    Detail::NestedRoutineAwaiter await_transform(Routine&& nested) noexcept {
        return Detail::NestedRoutineAwaiter(std::move(nested));
    }

    // The entry of the started routine this frame belongs to (nullptr until it is started).
    Detail::RoutineEntry* entry = nullptr;
    // The routine that waits for this nested one, or null for the outermost.
    Handle outer;
    std::exception_ptr error;
};

} // namespace Engine
