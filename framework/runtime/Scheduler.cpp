/*
 * Keeps timed calls in a live list and changes that list only at the start of a frame update.
 * Scheduling fills addList, unscheduling marks the task and fills removeList, and Update merges
 * both before it steps the live tasks. Lookups by target go through ForEachTask, so they also
 * reach tasks that have not joined yet. Between Awake and OnDestroy the static accepting pointer
 * gives other threads a way into addList without calling Instance.
 */
#include "framework/runtime/Scheduler.h"

#include "engine/core/Guard.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Time.h"
#include "framework/runtime/CustomDebug.h"
#include "runtime/StringFormat.h"

#include <algorithm>

Scheduler* Scheduler::accepting = nullptr;

std::mutex& Scheduler::ListsMutex() {
    static std::mutex mutex;
    return mutex;
}

void Scheduler::Awake() {
    SingletonComponent::Awake();
    if (InstanceIfExist() == this) {
        const std::lock_guard lock(ListsMutex());
        accepting = this;
    }
}

void Scheduler::OnDestroy() {
    {
        const std::lock_guard lock(ListsMutex());
        // The comparison keeps a duplicate component from switching off hand-offs to the
        // registered scheduler when it is destroyed.
        if (accepting == this) {
            accepting = nullptr;
        }
    }
    SingletonComponent::OnDestroy();
}

void Scheduler::Update() {
    {
        const std::lock_guard lock(ListsMutex());
        // Joining comes before removal so that a task scheduled and unscheduled between two
        // updates is found and erased here. In the other order its removeList entry would be used
        // up first, and the task would stay in the live list, marked and idle.
        schedulers.splice(schedulers.end(), addList);
        for (const Task& task : removeList) {
            // Tasks compare by address. One that was marked twice is erased the first time and not
            // found the second time, which is harmless.
            const auto found = std::find(schedulers.begin(), schedulers.end(), task);
            if (found != schedulers.end()) {
                schedulers.erase(found);
            }
        }
        removeList.clear();
    }
    const float scaled = Engine::Time::deltaTime();
    const float unscaled = Engine::Time::unscaledDeltaTime();
    // Only this update changes the live list, so it may be walked while the calls run.
    for (const Task& task : schedulers) {
        const float delta = task->IsNeedUnscaledDeltaTime ? unscaled : scaled;
        // With Interval 1 and a delta of 2.5, Elapsed becomes 2.5, the method runs once and 1.5
        // remains, so the next update runs it again.
        Engine::Guard::Call(this, [&task, delta] { task->CustomUpdate(delta); });
    }
}

void Scheduler::ScheduleMethod(const SchedulerTarget& target, const Callback& selector, float pInterval,
                               bool isNeedUnscaledDeltaTime) {
    bool matched = false;
    // Only live repeating tasks are retimed: a one-shot task is no repetition, and one already unscheduled
    // would leave from the live list without ever running again.
    ForEachTask(
        [&](const SchedulerTask& task) {
            return task.Target == target && task.Method == selector && !task.AutoRemove && !task.markedForRemoval_;
        },
        [&](const Task& task) {
            matched = true;
            CustomDebug::Log(Runtime::Format("Scheduler: update interval for method {0} from: {1} to: {2}", "Action",
                                             task->Interval, pInterval));
            // Without the reset, a task at 1.8 of 2 seconds that is retimed to 1 would run at the
            // very next update instead of waiting the full new interval.
            task->Elapsed = 0.0F;
            task->Interval = pInterval;
        });
    if (!matched) {
        auto task = std::make_shared<SchedulerTask>(target, selector, pInterval, isNeedUnscaledDeltaTime, false);
        const std::lock_guard lock(ListsMutex());
        addList.push_back(std::move(task));
    }
}

// Interval 0 is reached even by a delta of 0, so the call still runs each update while scaled time
// stands still.
void Scheduler::ScheduleMethod(const SchedulerTarget& target, const Callback& selector) {
    ScheduleMethod(target, selector, 0.0F, false);
}

Scheduler::Task Scheduler::CallMethodWithDelay(const SchedulerTarget& target, const Callback& selector, float delay,
                                               bool isNeedUnscaledDeltaTime) {
    auto task = std::make_shared<SchedulerTask>(target, selector, delay, isNeedUnscaledDeltaTime, true);
    {
        // The check and the push share one lock, so OnDestroy cannot clear accepting between them.
        // The scope must end before the code below, because Join locks the same non-recursive
        // mutex.
        const std::lock_guard lock(ListsMutex());
        if (accepting != nullptr) {
            accepting->addList.push_back(task);
            return task;
        }
    }
    // No scheduler takes hand-offs: only the main thread may make one.
    Engine::MainThreadDispatcher* dispatcher = Engine::MainThreadDispatcher::Instance();
    if (dispatcher == nullptr || dispatcher->IsMainThread()) {
        if (Scheduler* scheduler = Instance()) {
            scheduler->Join(task);
        }
    } else {
        dispatcher->Post([task] {
            if (Scheduler* scheduler = Instance()) {
                scheduler->Join(task);
            }
        });
    }
    return task;
}

void Scheduler::Join(const Task& task) {
    const std::lock_guard lock(ListsMutex());
    // The removeList entry of a task unscheduled before it joined may already have been used up by
    // an update, so only the mark can keep it out of the list here.
    if (!task->markedForRemoval_) {
        addList.push_back(task);
    }
}

void Scheduler::UnscheduleMethod(const SchedulerTarget& target, const Callback& selector) {
    ForEachTask(
        [&](const SchedulerTask& task) {
            return task.Target == target && task.Method == selector && !task.markedForRemoval_;
        },
        [this](const Task& task) { MarkForRemoval(task); });
}

void Scheduler::UnscheduleTask(const Task& unTask) {
    if (unTask != nullptr) {
        MarkForRemoval(unTask);
    }
}

void Scheduler::UnscheduleAllMethodForTarget(const SchedulerTarget& target) {
    ForEachTask([&](const SchedulerTask& task) { return task.Target == target && !task.markedForRemoval_; },
                [this](const Task& task) { MarkForRemoval(task); });
}

// A paused task collects no time: stopped at 0.3 of 1 second, it still has 0.7 to wait after it is
// unpaused. Tasks scheduled later start unpaused.
void Scheduler::PauseMethod(const SchedulerTarget& target, const Callback& selector) {
    ForEachTask([&](const SchedulerTask& task) { return task.Target == target && task.Method == selector; },
                [](const Task& task) { task->Paused = true; });
}

void Scheduler::UnpauseMethod(const SchedulerTarget& target, const Callback& selector) {
    ForEachTask([&](const SchedulerTask& task) { return task.Target == target && task.Method == selector; },
                [](const Task& task) { task->Paused = false; });
}

void Scheduler::PauseAllMethodForTarget(const SchedulerTarget& target) {
    ForEachTask([&](const SchedulerTask& task) { return task.Target == target; },
                [](const Task& task) { task->Paused = true; });
}

void Scheduler::UnpauseAllMethodForTarget(const SchedulerTarget& target) {
    ForEachTask([&](const SchedulerTask& task) { return task.Target == target; },
                [](const Task& task) { task->Paused = false; });
}

template <class Match, class Apply> void Scheduler::ForEachTask(const Match& match, const Apply& apply) {
    for (const Task& task : schedulers) {
        if (match(*task)) {
            apply(task);
        }
    }
    // A snapshot of the waiting tasks, so that `apply` may take the lock itself.
    std::list<Task> waiting;
    {
        const std::lock_guard lock(ListsMutex());
        waiting = addList;
    }
    for (const Task& task : waiting) {
        if (match(*task)) {
            apply(task);
        }
    }
}

void Scheduler::MarkForRemoval(const Task& task) {
    const std::lock_guard lock(ListsMutex());
    // The mark works at once, the list entry at the next update: if the first live task
    // unschedules the second, the second is skipped in that same walk.
    task->markedForRemoval_ = true;
    removeList.push_back(task);
}
