#include "monetization/analytics/appsflyer/SerialEventWorker.h"

#include "framework/runtime/CustomDebug.h"
#include "platform/java/JavaVm.h"
#include "platform/java/ScopedJavaAttachment.h"

#include <exception>
#include <utility>

namespace Modules::AppsFlyer {

SerialEventWorker::~SerialEventWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SerialEventWorker::Post(Task task) {
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        ++posted_;
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
        }
    }
    changed_.notify_all();
}

void SerialEventWorker::Flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = posted_;
    changed_.wait(lock, [this, target] { return done_ >= target; });
}

void SerialEventWorker::Run() {
    // The tasks call into the Java side, so the thread is attached before the first one and stays so until it
    // ends: whether a task's own call would attach it depends on the main thread being known, which it is not
    // before the dispatcher starts or after it is destroyed at quit. The process's VM is never destroyed, so
    // this holds at the process's end too.
    const Platform::Java::ScopedJavaAttachment attachment(Platform::Java::JavaVm::Current());
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) {
            return; // stopping, with nothing left to run
        }
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        try {
            if (task) {
                task();
            }
        } catch (const std::exception& error) {
            CustomDebug::LogError(error);
        } catch (...) {
            CustomDebug::LogError("An analytics task failed with an unknown error");
        }
        lock.lock();
        ++done_;
        changed_.notify_all();
    }
}

} // namespace Modules::AppsFlyer
