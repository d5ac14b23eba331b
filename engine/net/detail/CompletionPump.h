#pragma once
// Raises the `completed` events of web requests on the main thread: a hook of the running Loop, in the
// MainThreadDispatch phase, looks once per frame at every request sent on the main thread that has not yet
// been announced, and announces those that are done, in the order they were sent.
//
// The transfer worker never calls into the main thread's dispatcher: it may still be running when a Loop
// (and its dispatcher) has gone, and the main thread finds out by looking. The hook is added to a Loop on
// the first send while that Loop runs; when the Loop ends, its hook goes with it, and the requests it was
// still watching are forgotten, unannounced (the frames that would have announced them are over). A later
// Loop gets a hook of its own at its first send.
//
// Thread: the main thread only.

#include <memory>
#include <vector>

namespace Engine {
class WebRequest;
} // namespace Engine

namespace Engine::Net::Detail {

class CompletionPump {
public:
    static CompletionPump& Instance();

    // Watches the request when the calling thread is the main thread of a running Loop; returns whether it
    // does (otherwise nothing will be announced and the request is polled).
    bool Watch(std::weak_ptr<WebRequest> request);

private:
    CompletionPump() = default;
    void Run();

    std::vector<std::weak_ptr<WebRequest>> watched_;
    // Alive while the hook is registered in the current Loop (it is owned by the hook itself).
    std::weak_ptr<void> hook_;
};

} // namespace Engine::Net::Detail
