#pragma once
// AsyncOperationExtension: runs a completion callback when a piece of asynchronous work ends: a resource load
// (ResourceRequest), a web request, or a step function (an iterator advanced once per frame until it reports its
// end). A routine on one hidden runner object, which survives scene loads and is made again when it was
// destroyed, checks the work at once and then once per frame (in the frame's routines phase) and calls the
// callback when it is over.
//
// allCoroutines holds the handles of the routines still running: a routine that ends takes its handle out, and
// StopRoutine takes out the one it stops, so the list never grows beyond the routines at work.
//
// Thread: the main thread only; needs a running Loop.

#include "engine/assets/ResourceRequest.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/net/WebRequest.h"
#include "framework/data/assets/AsyncOperationBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AsyncOperationExtension {
public:
    // A started routine.
    struct RoutineHandle {
        std::uint64_t id = 0;
        Engine::Coroutine routine;

        friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) noexcept { return a.id == b.id; }
    };
    using FinishCallback = std::function<void()>;
    // One step of the work per call; false once the work is over.
    using Iterator = std::function<bool()>;

    // The routine's handle, or nothing when it was over at its first step (its callback has run then).
    static std::optional<RoutineHandle> StartRoutine(Iterator iterator, FinishCallback finishCallback);
    static std::optional<RoutineHandle> StartRoutine(std::shared_ptr<Engine::ResourceRequest> operation,
                                                     FinishCallback finishCallback);
    static std::optional<RoutineHandle> StartRoutine(std::shared_ptr<Engine::WebRequest> request,
                                                     FinishCallback finishCallback);
    // Stops the routine without its callback, when it is still running.
    static void StopRoutine(const std::optional<RoutineHandle>& handle);

    // The handles of the running routines (oldest first).
    static const std::vector<RoutineHandle>& AllCoroutines() noexcept { return allCoroutines; }

private:
    // Makes the runner when it is missing or destroyed.
    static void Initialize();
    static std::optional<RoutineHandle> Start(std::function<bool()> isOver, FinishCallback finishCallback);
    static void Forget(std::uint64_t id);

    static inline Engine::Ref<AsyncOperationBehaviour> asyncOperationBehaviour;
    static inline std::vector<RoutineHandle> allCoroutines;
    static inline std::uint64_t nextId = 1;
};
