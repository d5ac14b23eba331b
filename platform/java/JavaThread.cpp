#include "platform/java/JavaThread.h"

#include "engine/core/Debug.h"
#include "platform/java/JavaVm.h"

#include <exception>

namespace Platform::Java {

JavaThread::JavaThread(JavaVm& vm, std::string name) : vm_(vm), name_(std::move(name)) {
    // The thread registers itself as the VM's before it takes its first job, and the constructor returns only
    // then, so that its id is known to the VM before anything can run on it.
    std::unique_lock lock(mutex_);
    bool started = false;
    thread_ = std::thread([this, &started] {
        vm_.AdoptCurrentThread(name_);
        {
            const std::lock_guard startLock(mutex_);
            id_ = std::this_thread::get_id();
            started = true;
        }
        changed_.notify_all();
        Run();
        vm_.ReleaseCurrentThread();
    });
    changed_.wait(lock, [&started] { return started; });
}

JavaThread::~JavaThread() {
    Stop();
}

void JavaThread::Refuse() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    changed_.notify_all();
}

void JavaThread::Stop() {
    Refuse();
    const std::lock_guard join(joinMutex_);
    if (thread_.joinable()) {
        thread_.join();
    }
}

void JavaThread::Post(Job job, std::chrono::milliseconds delay) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) {
            return; // the thread has stopped (quit): nothing runs any more
        }
        jobs_.emplace(std::make_pair(Clock::now() + delay, posted_++), std::move(job));
    }
    changed_.notify_all();
}

bool JavaThread::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return jobs_.empty() && !running_; });
}

void JavaThread::DropPending() {
    std::unique_lock lock(mutex_);
    jobs_.clear();
    changed_.notify_all();
    changed_.wait(lock, [this] { return !running_ || std::this_thread::get_id() == id_; });
}

void JavaThread::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            changed_.wait(lock);
            continue;
        }
        const auto first = jobs_.begin();
        // A copy of the due time: the wait reads it again after waking, and the job may be dropped meanwhile.
        const Clock::time_point due = first->first.first;
        if (due > Clock::now()) {
            changed_.wait_until(lock, due);
            continue;
        }
        Job job = std::move(first->second);
        jobs_.erase(first);
        running_ = true;
        lock.unlock();
        try {
            job();
        } catch (...) {
            try {
                Engine::Debug::LogException(std::current_exception(), name_);
            } catch (...) {
                // The log itself failed (out of memory): the thread still goes on.
            }
        }
        job = nullptr;
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

} // namespace Platform::Java
