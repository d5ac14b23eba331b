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

SchedulerTask::SchedulerTask(SchedulerTarget target, Callback method, float interval, bool isNeedUnscaledDeltaTime,
                             bool autoRemove)
    : Target(std::move(target)), Method(std::move(method)), Interval(interval), AutoRemove(autoRemove),
      IsNeedUnscaledDeltaTime(isNeedUnscaledDeltaTime) {}

void SchedulerTask::CustomUpdate(float deltaTime) {
    if (!Target.IsAlive() || Method.IsEmpty() || Paused || markedForRemoval_) {
        return;
    }
    Elapsed += deltaTime;
    if (Interval <= Elapsed) {
        Elapsed -= Interval;
        if (AutoRemove) {
            // Marked first: should the method fail, the task is gone all the same instead of failing anew
            // every frame. Without a scheduler (a task driven by hand) the mark alone keeps it from running.
            markedForRemoval_ = true;
            if (Scheduler* scheduler = Scheduler::InstanceIfExist()) {
                scheduler->UnscheduleTask(weak_from_this().lock());
            }
        }
        Method();
    }
}

float SchedulerTask::GetRemainingTime() const noexcept {
    return std::clamp(Interval - Elapsed, 0.0F, std::max(Interval, 0.0F));
}
