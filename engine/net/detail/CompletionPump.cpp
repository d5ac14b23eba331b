#include "engine/net/detail/CompletionPump.h"

#include "engine/core/Loop.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/net/WebRequest.h"

#include "runtime/DispatchContext.h"

#include <utility>

namespace Engine::Net::Detail {

namespace {

// Announcements run after the dispatcher's own work of the frame and after hooks of a lower order.
constexpr int kHookOrder = 100;

// Owned by the hook: it goes when the Loop destroys its hooks, and then drops what was being watched.
struct HookToken {
    CompletionPump* pump;
    std::vector<std::weak_ptr<WebRequest>>* watched;
    ~HookToken() { watched->clear(); }
};

} // namespace

CompletionPump& CompletionPump::Instance() {
    // Never freed: a Loop that outlives the static objects still finds it when its hook goes.
    static CompletionPump* const pump = new CompletionPump();
    return *pump;
}

bool CompletionPump::Watch(std::weak_ptr<WebRequest> request) {
    // Only the main thread has the main-thread dispatcher as its current context; checking that first keeps
    // other threads from reading the Loop at all.
    MainThreadDispatcher* const dispatcher = MainThreadDispatcher::Instance();
    if (dispatcher == nullptr || Runtime::DispatchContext::Current() != dispatcher) {
        return false;
    }
    Loop* const loop = Loop::Current();
    if (loop == nullptr || &loop->dispatcher() != dispatcher) {
        return false;
    }
    if (hook_.expired()) {
        auto token = std::make_shared<HookToken>(HookToken{this, &watched_});
        hook_ = token;
        loop->AddHook(
            FramePhase::MainThreadDispatch, "WebRequest completions",
            [token = std::move(token)] { token->pump->Run(); }, kHookOrder);
    }
    watched_.push_back(std::move(request));
    return true;
}

void CompletionPump::Run() {
    std::vector<std::weak_ptr<WebRequest>> looking;
    looking.swap(watched_);
    std::vector<std::weak_ptr<WebRequest>> still;
    for (std::weak_ptr<WebRequest>& entry : looking) {
        // Holding the request keeps it alive while its handlers run, even if one of them drops it.
        const std::shared_ptr<WebRequest> request = entry.lock();
        if (request != nullptr && !request->PollCompletion()) {
            still.push_back(std::move(entry));
        }
    }
    // Requests sent by the handlers were watched meanwhile; they come after the ones still running.
    still.insert(still.end(), std::make_move_iterator(watched_.begin()), std::make_move_iterator(watched_.end()));
    watched_.swap(still);
}

} // namespace Engine::Net::Detail
