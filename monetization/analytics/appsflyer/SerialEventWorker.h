#pragma once
// SerialEventWorker: the one worker thread on which the attribution back end hands events to the SDK, in the
// order they were posted. Posting never blocks the poster beyond a short lock; the thread starts with the first
// post.
//
// Why one worker rather than a task per event: the order in which events reach the SDK matters to whoever reads
// them (a session's finish before the next session's start, the retention event before it, joins before the
// events they qualify), and separate tasks may overtake each other.
//
// A task that throws is logged (with its kind and text) and the next task runs. Destruction runs every task
// posted before it, then ends the thread; a task posted from inside a task runs after the tasks before it.
// Flush waits until every task posted before the call has run (it must not be called from a task). The thread
// is attached to the process's Java VM before its first task and detached when it ends, so a task's calls into
// Java never find it unattached, at start-up and quit included.
//
// Thread: Post and Flush from any thread; the tasks run on the worker thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Modules::AppsFlyer {

class SerialEventWorker {
public:
    using Task = std::function<void()>;

    SerialEventWorker() = default;
    SerialEventWorker(const SerialEventWorker&) = delete;
    SerialEventWorker& operator=(const SerialEventWorker&) = delete;
    SerialEventWorker(SerialEventWorker&&) = delete;
    SerialEventWorker& operator=(SerialEventWorker&&) = delete;
    ~SerialEventWorker();

    void Post(Task task);
    void Flush();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> tasks_;
    std::uint64_t posted_ = 0;
    std::uint64_t done_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace Modules::AppsFlyer
