#pragma once
// ScopeExit: runs a callable when the scope that holds it ends, however it ends (a return, a break, an error
// passing through). It pairs a change with its undoing where an early exit or an error could skip the undoing:
//
//     ++walking_;
//     const Runtime::ScopeExit walked([this] { --walking_; CloseHoles(); });
//
// The callable runs exactly once, in the destructor; several ScopeExits in one scope run last made first, like
// any destructors. It must not throw: the destructor may run while an error unwinds the stack, where a second
// error ends the program, so the destructor is noexcept and a throwing callable ends the program in any case.
// A ScopeExit can be neither copied nor moved, so it cannot run twice or outlive its scope.
//
// Thread safety: a ScopeExit belongs to the scope (and so the thread) that made it.

#include <type_traits>
#include <utility>

namespace Runtime {

template <class F> class ScopeExit {
public:
    static_assert(std::is_invocable_v<F&>, "ScopeExit needs a callable that takes no arguments");

    explicit ScopeExit(F onExit) noexcept(std::is_nothrow_move_constructible_v<F>) : onExit_(std::move(onExit)) {}
    ~ScopeExit() noexcept { onExit_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ScopeExit(ScopeExit&&) = delete;
    ScopeExit& operator=(ScopeExit&&) = delete;

private:
    F onExit_;
};

} // namespace Runtime
