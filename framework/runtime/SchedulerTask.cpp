#include "framework/runtime/SchedulerTask.h"

#include "framework/runtime/Scheduler.h"

#include <algorithm>
#include <utility>

bool SchedulerTarget::IsAlive() const noexcept {
    switch (kind_) {
    case Kind::Plain:
        return true;
    case Kind::EngineObject:
        return engineObject_.Get() != nullptr;
    case Kind::Shared:
        return !shared_.expired();
    case Kind::None:
        break;
    }
    return false;
}

bool SchedulerTarget::IsGone() const noexcept {
    return (kind_ == Kind::EngineObject || kind_ == Kind::Shared) && !IsAlive();
}

SchedulerTask::SchedulerTask(SchedulerTarget target, Callback method, float interval, bool isNeedUnscaledDeltaTime,
                             bool autoRemove)
    : Target(std::move(target)), Method(std::move(method)), Interval(interval), AutoRemove(autoRemove),
      IsNeedUnscaledDeltaTime(isNeedUnscaledDeltaTime) {}

void SchedulerTask::CustomUpdate(float deltaTime) {
    if (markedForRemoval_) {
        return;
    }
    if (Target.IsGone()) {
        // Kept, the task would be visited every frame for the rest of the run without ever running.
        Retire();
        return;
    }
    if (!Target.IsAlive() || Method.IsEmpty() || Paused) {
        return;
    }
    Elapsed += deltaTime;
    if (Interval <= Elapsed) {
        Elapsed -= Interval;
        if (AutoRemove) {
            // Retired first: should the method fail, the task is gone all the same instead of failing anew
            // every frame. Without a scheduler (a task driven by hand) the mark alone keeps it from running.
            Retire();
        }
        Method();
    }
}

void SchedulerTask::Retire() {
    markedForRemoval_ = true;
    if (Scheduler* scheduler = Scheduler::InstanceIfExist()) {
        scheduler->UnscheduleTask(weak_from_this().lock());
    }
}

float SchedulerTask::GetRemainingTime() const noexcept {
    return std::clamp(Interval - Elapsed, 0.0F, std::max(Interval, 0.0F));
}
