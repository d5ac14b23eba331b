#pragma once
// Scheduler: the main-thread timer of the framework, a single-instance scene component. In its per-frame update
// it runs timed calls: one-shot calls after a delay (0: the next frame update) and repeating calls at an
// interval, in scaled (game-speed) or unscaled time, each owned by a target by which it can be paused or
// removed. CallMethodWithDelay is also the hand-off by which worker threads and the plug-in's threads get work
// onto the main thread.
//
// Frame update, in this order: tasks waiting to join are appended to the live list, tasks marked for removal
// leave it, then each live task, in order, collects the frame's scaled or unscaled delta and runs when its
// interval is reached (SchedulerTask::CustomUpdate). So a task runs at most once per frame update; a task
// created or unscheduled during an update changes the live list only at the next one, and one marked for
// removal does not run again; a repeating task that fell behind catches up one run per frame; a one-shot task
// runs exactly once. Each call runs inside the engine's guard: one that fails is logged and the tasks after it
// still run (a one-shot task that failed is gone all the same).
//
// Owners that die first: callers post calls whose owners (components, screens, services held by shared
// pointer) may be destroyed or released before the calls fall due. Such a task can never run again, so it is
// not kept: at its first turn in a frame update after its owner went away (SchedulerTarget::IsGone) the task,
// one-shot or repeating, paused or not, is marked for removal without running and leaves the live list at the
// next update, as an unscheduled task does. A task given no owner at all (an empty target) never runs and stays live;
// one whose owner was given by plain pointer is taken as living until it is unscheduled.
//
// ScheduleMethod retimes an existing repeating task of the same target and callback, unless that task was
// already unscheduled, so "unschedule, then schedule again" in one frame gives a new task that runs.
//
// The scheduler is made on the main thread at start-up (ThreadDispatcher's load hook) and lives under the
// persistent root for the whole run.
//
// Threads: CallMethodWithDelay from any thread. One lock guards the lists of tasks waiting to join or leave;
// it is held only to change or read them, never while a call runs, so calls may schedule, pause and unschedule
// freely. A lock held while calling CallMethodWithDelay (the services initializer's) always comes before it.
// Everything else is the main thread's.

#include "framework/runtime/SchedulerTask.h"
#include "framework/runtime/SingletonComponent.h"
#include "runtime/TypeInfo.h"

#include <list>
#include <memory>
#include <mutex>

class Scheduler final : public SingletonComponent<Scheduler> {
public:
    BRINDLE_OBJECT(Scheduler)

    using Callback = SchedulerTask::Callback;
    using Task = std::shared_ptr<SchedulerTask>;

    // Repeats the call every pInterval seconds; a live repeating task of the same target and callback is
    // retimed instead (interval replaced, Elapsed 0, unscaled flag kept), with an information line.
    void ScheduleMethod(const SchedulerTarget& target, const Callback& selector, float pInterval,
                        bool isNeedUnscaledDeltaTime);
    // Every frame update, in scaled time.
    void ScheduleMethod(const SchedulerTarget& target, const Callback& selector);

    // One call after `delay` seconds, at the first frame update once they have passed; no duplicate check.
    // Any thread. The scheduler that takes it is the registered instance; while there is none, the call is
    // handed to the main thread, which makes the scheduler on demand. Once the scheduler was shut down (its
    // last instance destroyed) the call is dropped: the returned task never runs.
    static Task CallMethodWithDelay(const SchedulerTarget& target, const Callback& selector, float delay,
                                    bool isNeedUnscaledDeltaTime);

    // Marks every task of that target and callback, live or waiting to join, for removal.
    void UnscheduleMethod(const SchedulerTarget& target, const Callback& selector);
    // Marks the task for removal (a null task is ignored).
    void UnscheduleTask(const Task& unTask);
    // Marks every task of the target, live or waiting to join, for removal.
    void UnscheduleAllMethodForTarget(const SchedulerTarget& target);

    // Set / clear Paused on every matching task, live or waiting to join.
    void PauseMethod(const SchedulerTarget& target, const Callback& selector);
    void UnpauseMethod(const SchedulerTarget& target, const Callback& selector);
    void PauseAllMethodForTarget(const SchedulerTarget& target);
    void UnpauseAllMethodForTarget(const SchedulerTarget& target);

    // The live tasks in order (a copy, for tests and diagnostics).
    std::list<Task> LiveTasks() const { return schedulers; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Guards addList and removeList of every scheduler, and which scheduler takes hand-offs.
    static std::mutex& ListsMutex();
    static Scheduler* accepting; // guarded by ListsMutex()

    // Appends a task handed over from another thread, unless it was unscheduled meanwhile.
    void Join(const Task& task);
    template <class Match, class Apply> void ForEachTask(const Match& match, const Apply& apply);
    void MarkForRemoval(const Task& task);

    std::list<Task> schedulers;
    std::list<Task> addList;    // guarded by ListsMutex()
    std::list<Task> removeList; // guarded by ListsMutex()
};
BRINDLE_TYPE(Scheduler, "", "Scheduler");
