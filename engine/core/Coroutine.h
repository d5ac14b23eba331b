#pragma once
// Coroutine: the handle StartCoroutine gives for a running routine (Routine.h), to stop it or to wait for it
// from another routine. It is a weak handle: it never keeps the routine alive, and it reads as ended once the
// routine has finished, was stopped, or its owner went away. An empty handle (StartCoroutine refused to start
// the routine) reads as ended too.
//
// Thread: the main thread only.

#include <memory>

namespace Engine {

namespace Detail {
struct RoutineEntry;
class RoutineScheduler;
} // namespace Detail

class Coroutine {
public:
    Coroutine() noexcept = default;

    // True until the routine finishes or is stopped.
    bool running() const noexcept;

private:
    friend class Detail::RoutineScheduler;
    explicit Coroutine(std::weak_ptr<Detail::RoutineEntry> entry) noexcept : entry_(std::move(entry)) {}

    std::weak_ptr<Detail::RoutineEntry> entry_;
};

} // namespace Engine
