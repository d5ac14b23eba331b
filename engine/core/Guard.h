#pragma once
// The guard around every call the engine makes into game code (lifecycle calls, frame hooks, and later the
// UI events, tween callbacks, animation events, routine steps and scheduler tasks of the other rooms).
//
// A call that throws is logged through Debug::LogException ("Kind: text", with the context object or the
// hook's name) and the engine goes on with the next call. Tests switch the guard to rethrow, so a failure in
// game code fails the test at its source; Guard::ScopedRethrow does that for a scope.
//
// Thread: the main thread (the rethrow switch is a plain flag that only the main thread reads).

#include "engine/core/Debug.h"

#include <exception>
#include <string_view>
#include <utility>

namespace Engine {

class Object;

class Guard {
public:
    // Runs call(); an exception is logged with the context and swallowed, or rethrown in rethrow mode.
    template <class F> static void Call(const Object* context, F&& call) {
        try {
            std::forward<F>(call)();
        } catch (...) {
            Report(std::current_exception(), context);
        }
    }

    template <class F> static void Call(std::string_view contextName, F&& call) {
        try {
            std::forward<F>(call)();
        } catch (...) {
            Report(std::current_exception(), contextName);
        }
    }

    static bool rethrow() noexcept;
    static void SetRethrow(bool value) noexcept;

    class ScopedRethrow {
    public:
        explicit ScopedRethrow(bool value = true) noexcept : previous_(rethrow()) { SetRethrow(value); }
        ~ScopedRethrow() { SetRethrow(previous_); }
        ScopedRethrow(const ScopedRethrow&) = delete;
        ScopedRethrow& operator=(const ScopedRethrow&) = delete;

    private:
        bool previous_;
    };

    // While one exists, errors that rethrow mode would let out are kept instead (the first one), so that an
    // engine operation that must not stop half-way (a destruction) can finish and then let it out.
    class Deferral {
    public:
        Deferral() noexcept;
        ~Deferral();
        Deferral(const Deferral&) = delete;
        Deferral& operator=(const Deferral&) = delete;
        // Rethrows the first kept error, if any.
        void RethrowFirst();

    private:
        friend class Guard;
        Deferral* previous_;
        std::exception_ptr first_;
    };

private:
    // Both log the error, then rethrow it when the switch is on (or keep it for a Deferral).
    static void Report(const std::exception_ptr& error, const Object* context);
    static void Report(const std::exception_ptr& error, std::string_view contextName);
    static void Rethrow(const std::exception_ptr& error);
};

} // namespace Engine
