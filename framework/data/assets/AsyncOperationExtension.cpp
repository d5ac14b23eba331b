/*
 * Polls asynchronous work from coroutines on one lasting runner object and calls back when the
 * work ends. Each StartRoutine form reduces its work to a single question, "is it over?", and
 * hands it to Start, which runs Watch on the runner and lists the handle. A routine leaves the
 * list either by itself through Forget or through StopRoutine, and ids tie the two together.
 */
#include "framework/data/assets/AsyncOperationExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <algorithm>
#include <utility>

namespace {

// The parameters live in the coroutine frame (Routine.h).
Engine::Routine Watch(std::function<bool()> isOver, AsyncOperationExtension::FinishCallback finish,
                      std::function<void()> forget) {
    // Asked before the first yield, so work that is already over finishes inside StartCoroutine,
    // without waiting a frame.
    while (!isOver()) {
        co_yield nullptr;
    }
    // The handle goes first, so the callback no longer finds this routine in AllCoroutines, and
    // stopping it from there does nothing.
    forget();
    if (finish) {
        finish();
    }
}

} // namespace

void AsyncOperationExtension::Initialize() {
    if (asyncOperationBehaviour) {
        return;
    }
    // Handles of a runner that is gone name routines that went with it.
    allCoroutines.clear();
    Engine::GameObject* runner = Engine::GameObject::Create("AsyncOperationBehaviour");
    // The runner must outlast scene changes, or the routines on it would end without their
    // callbacks.
    Engine::Object::DontDestroyOnLoad(runner);
    asyncOperationBehaviour = runner->AddComponent<AsyncOperationBehaviour>();
}

std::optional<AsyncOperationExtension::RoutineHandle> AsyncOperationExtension::Start(std::function<bool()> isOver,
                                                                                     FinishCallback finishCallback) {
    Initialize();
    // Taken before the coroutine starts, because its first step may already call Forget with this
    // id.
    const std::uint64_t id = nextId++;
    Engine::Coroutine routine = asyncOperationBehaviour->StartCoroutine(
        Watch(std::move(isOver), std::move(finishCallback), [id] { Forget(id); }));
    // A routine that ended in its first step called Forget before anything was listed; adding its
    // handle now would leave an entry that nobody removes.
    if (!routine.running()) {
        return std::nullopt;
    }
    RoutineHandle handle{id, routine};
    allCoroutines.push_back(handle);
    return handle;
}

std::optional<AsyncOperationExtension::RoutineHandle>
AsyncOperationExtension::StartRoutine(Iterator iterator, FinishCallback finishCallback) {
    // The iterator returns true while work remains, hence the negation. One that gives true, true,
    // false is called at the start and in the next two frames, then the callback runs. An empty
    // iterator counts as over.
    return Start([iterator = std::move(iterator)] { return !iterator || !iterator(); }, std::move(finishCallback));
}

std::optional<AsyncOperationExtension::RoutineHandle>
AsyncOperationExtension::StartRoutine(std::shared_ptr<Engine::ResourceRequest> operation,
                                      FinishCallback finishCallback) {
    return Start([operation = std::move(operation)] { return operation == nullptr || operation->isDone(); },
                 std::move(finishCallback));
}

std::optional<AsyncOperationExtension::RoutineHandle>
AsyncOperationExtension::StartRoutine(std::shared_ptr<Engine::WebRequest> request, FinishCallback finishCallback) {
    // A disposed request counts as over, so unloading it while it is watched does not leave the
    // routine waiting.
    return Start(
        [request = std::move(request)] { return request == nullptr || request->isDisposed() || request->isDone(); },
        std::move(finishCallback));
}

void AsyncOperationExtension::StopRoutine(const std::optional<RoutineHandle>& handle) {
    if (!handle.has_value() || !asyncOperationBehaviour) {
        return;
    }
    const auto found = std::find(allCoroutines.begin(), allCoroutines.end(), *handle);
    if (found == allCoroutines.end()) {
        return;
    }
    // Copied before the erase, which makes the iterator invalid.
    const Engine::Coroutine routine = found->routine;
    allCoroutines.erase(found);
    asyncOperationBehaviour->StopCoroutine(routine);
}

void AsyncOperationExtension::Forget(std::uint64_t id) {
    // Finding nothing is normal here: it happens when the routine ends before Start has listed it.
    const auto found = std::find_if(allCoroutines.begin(), allCoroutines.end(),
                                    [id](const RoutineHandle& handle) { return handle.id == id; });
    if (found != allCoroutines.end()) {
        allCoroutines.erase(found);
    }
}
