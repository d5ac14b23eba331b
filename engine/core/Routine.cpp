/*
 * Stamps each wait with the frame, pass or clock reading at which it began, and moves control
 * between a coroutine, its nested routines and the scheduler. A co_yield turns its instruction
 * into a Wait through MakeWait, and the awaiter parks that in the routine's entry beside the
 * handle to resume. Nested routines share the outermost routine's entry, whose current handle
 * moves inward as they start and back outward as they finish.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"
#include "engine/core/detail/RoutineScheduler.h"
#include "runtime/Errors.h"

namespace Engine {

WaitUntil::WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {
    // The parameter of the same name has been moved from by now, so the check must read the
    // member.
    if (!this->predicate) {
        throw Runtime::ArgumentNullError("predicate");
    }
}

WaitWhile::WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {
    if (!this->predicate) {
        throw Runtime::ArgumentNullError("predicate");
    }
}

bool Coroutine::running() const noexcept {
    const auto entry = entry_.lock();
    return entry && !entry->ended;
}

namespace Detail {

Wait MakeWait(const WaitForNextFrame& /*instruction*/) {
    return WaitFrames{Time::frameCount()};
}

Wait MakeWait(const WaitForEndOfFrame& /*instruction*/) {
    return WaitPass{RoutineScheduler::Get().endOfFramePasses(), false};
}

Wait MakeWait(const WaitForFixedUpdate& /*instruction*/) {
    return WaitPass{RoutineScheduler::Get().fixedPasses(), true};
}

namespace {

// A wait of no time, a negative one or NaN (which no clock would ever reach) lasts until the next frame.
double Span(float seconds) {
    return seconds > 0.0F ? static_cast<double>(seconds) : 0.0;
}

} // namespace

Wait MakeWait(const WaitForSeconds& instruction) {
    // At game time 12.25 a wait of 0.5 ends at 12.75; the frame number goes along so that a span
    // of 0 still waits for a later frame.
    return WaitTime{Time::frameCount(), Time::timeAsDouble() + Span(instruction.seconds), false};
}

Wait MakeWait(const WaitForSecondsRealtime& instruction) {
    return WaitTime{Time::frameCount(), Time::realtimeSinceStartupAsDouble() + Span(instruction.seconds), true};
}

Wait MakeWait(WaitUntil instruction) {
    return WaitCondition{Time::frameCount(), std::move(instruction.predicate), true};
}

Wait MakeWait(WaitWhile instruction) {
    return WaitCondition{Time::frameCount(), std::move(instruction.predicate), false};
}

Wait MakeWait(const Coroutine& other) {
    if (!other.running()) {
        // The empty wait makes await_ready true, so the caller goes on without suspending.
        return std::monostate{};
    }
    return WaitRoutine{Time::frameCount(), RoutineScheduler::EntryOf(other)};
}

} // namespace Detail

void Detail::RoutineWaitAwaiter::await_suspend(Routine::Handle routine) noexcept {
    Detail::RoutineEntry* entry = routine.promise().entry;
    entry->current = routine;
    // This look at wait_ must come before the move below, which empties it. The other routine gets
    // only a weak reference, so it does not keep the waiting one alive.
    if (const auto* waitRoutine = std::get_if<Detail::WaitRoutine>(&wait_)) {
        if (const auto other = waitRoutine->other.lock()) {
            other->waiters.push_back(entry->weak_from_this());
        }
    }
    entry->wait = std::move(wait_);
}

std::coroutine_handle<> Detail::NestedRoutineAwaiter::await_suspend(Routine::Handle outer) noexcept {
    Routine::promise_type& nested = nested_.handle_.promise();
    // Set before the nested body runs, because its first wait is recorded through this entry.
    nested.entry = outer.promise().entry;
    nested.outer = outer;
    nested.entry->current = nested_.handle_;
    // Symmetric transfer: the nested routine runs now, on this step.
    return nested_.handle_;
}

void Detail::NestedRoutineAwaiter::await_resume() const {
    // An empty nested routine never suspends but still arrives here, so the handle is tested
    // before its promise is read.
    if (nested_ && nested_.handle_.promise().error) {
        std::rethrow_exception(nested_.handle_.promise().error);
    }
}

std::coroutine_handle<> Detail::RoutineFinalAwaiter::await_suspend(Routine::Handle routine) const noexcept {
    Routine::promise_type& promise = routine.promise();
    // The finished nested frame stays suspended, owned by the awaiter in the outer frame, so
    // await_resume can still read its error. An outermost routine returns control to whoever
    // resumed it.
    if (promise.outer) {
        promise.entry->current = promise.outer;
        return promise.outer;
    }
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test a self-move would destroy the frame and keep its dangling handle.
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

} // namespace Engine
