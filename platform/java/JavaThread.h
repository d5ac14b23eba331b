#pragma once
// JavaThread: a thread of the simulated Java side (a plug-in's own thread), owned by the VM: it is attached for
// its whole life, and detaching it is a misuse the VM flags (JavaVm.h). It runs posted jobs one at a time in
// the order they fall due (a job with a delay waits that long; jobs due together run in the order of posting).
//
// At quit the VM stops it (JavaVm::StopThreads): every job posted afterwards is dropped, so nothing runs on it
// while the process's static objects end.
//
// It is a thread boundary: a job that throws is caught and written to the engine log, and the thread goes on,
// so an error in a callback the Java side runs never ends the process.
//
// Thread safety: Post, WaitIdle and Id from any thread; WaitIdle must not be called on the thread itself.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace Platform::Java {

class JavaVm;

class JavaThread {
public:
    using Job = std::function<void()>;

    // Starts the thread, owned by `vm` under `name`.
    JavaThread(JavaVm& vm, std::string name);
    // Stops the thread after the job it runs; jobs not yet run are dropped.
    ~JavaThread();
    JavaThread(const JavaThread&) = delete;
    JavaThread& operator=(const JavaThread&) = delete;

    // Runs `job` on the thread once `delay` has passed.
    void Post(Job job, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Waits until every job posted so far, delayed ones too, has run. True when they did within `timeout`.
    bool WaitIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Drops the jobs not yet run (a reset between tests) and waits for the one running, if any.
    void DropPending();
    // The quit path's first step: from now on jobs are dropped, posted or pending; the job running finishes.
    void Refuse();
    // Refuses jobs (as Refuse), then waits until the thread has ended. Idempotent; not on the thread itself.
    void Stop();

    std::thread::id Id() const noexcept { return id_; }
    const std::string& Name() const noexcept { return name_; }

private:
    using Clock = std::chrono::steady_clock;
    void Run();

    JavaVm& vm_;
    std::string name_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // Due time and posting number: the order in which jobs run.
    std::map<std::pair<Clock::time_point, std::uint64_t>, Job> jobs_;
    std::uint64_t posted_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::mutex joinMutex_; // one joiner at a time
    std::thread thread_;
    std::thread::id id_;
};

} // namespace Platform::Java
