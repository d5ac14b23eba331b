#pragma once
// Modules::General::ThreadDispatcher: knows the main thread and attaches other threads to the Java VM around
// calls into Java.
//
// Its load hook Initialize runs once before the first scene, on the engine's main thread: it makes the persistent
// scene object "ThreadDispatcher" with this component, which records the creating thread as the main thread (the
// thread of the engine's loop and its main-thread dispatcher), and it makes the Scheduler, so that the
// scheduler's hand-off is in place before any other thread can use it.
//
// Threads: IsMainThread and CheckThreadAttach from any thread (they read what the main thread wrote at
// start-up); SetJavaVm at start-up; Initialize on the main thread.
//
// The engine has no editor and saves no scenes, so the object is not hidden from a hierarchy view or from
// saving: there is nothing to hide it from.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/runtime/IJavaVm.h"
#include "runtime/TypeInfo.h"

#include <atomic>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

namespace Modules::General {

class ThreadDispatcher final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(ThreadDispatcher)

    // Records the current thread (components are made on the main thread) as the main thread.
    ThreadDispatcher();

    // The load hook (see the header). Does nothing more than make the scheduler when the dispatcher exists.
    static void Initialize();

    // True while no dispatcher exists (or it recorded no thread); otherwise whether `thread` is the main one.
    static bool IsMainThread(std::thread::id thread) noexcept;

    // Runs the callback and gives back its result. Off the main thread the current thread is attached to the
    // Java VM for the call and detached afterwards, also when the callback fails (the failure goes on to the
    // caller). Without a VM (a desktop run) the callback simply runs.
    template <class F> static auto CheckThreadAttach(F&& callback) -> std::invoke_result_t<F&> {
        const bool attach = !IsMainThread(std::this_thread::get_id());
        const Attachment attachment(attach ? JavaVm() : nullptr);
        return callback();
    }

    // The VM that CheckThreadAttach attaches to (none by default).
    static void SetJavaVm(std::shared_ptr<IJavaVm> vm);
    static std::shared_ptr<IJavaVm> JavaVm();

    // The dispatcher component while it lives, or nullptr. Main thread only.
    static ThreadDispatcher* instance() noexcept { return instance_.Get(); }
    std::thread::id mainThread() const noexcept { return mainThread_; }

protected:
    void OnDestroy() override;

private:
    // Attaches in the constructor and detaches in the destructor when given a VM.
    class Attachment {
    public:
        explicit Attachment(std::shared_ptr<IJavaVm> vm);
        ~Attachment();
        Attachment(const Attachment&) = delete;
        Attachment& operator=(const Attachment&) = delete;

    private:
        std::shared_ptr<IJavaVm> vm_;
    };

    static Engine::Ref<ThreadDispatcher> instance_;
    // The kept instance's main thread, for other threads; no thread while there is none.
    static std::atomic<std::thread::id> recordedMainThread_;
    std::thread::id mainThread_;
};
BRINDLE_TYPE(ThreadDispatcher, "Modules.General", "ThreadDispatcher");

} // namespace Modules::General
