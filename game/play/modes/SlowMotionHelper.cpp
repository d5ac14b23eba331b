/*
 * Slows the game and brings it back by tweening the time scale, each step passing through
 * SetTimeScale so that physics follows. The helper's address is the sequence id by which
 * IsRunning, Clear and the destructor find it. Destruction only stops the tweens; Clear is what
 * restores the scale.
 */
#include "game/play/modes/SlowMotionHelper.h"

#include "engine/tween/Tweens.h"
#include "game/services/ServicesHub.h"

namespace Gx::HelperClasses {

SlowMotionHelper::SlowMotionHelper() : SlowMotionHelper(Services::ServicesHub::Instance().TimeService()) {}

SlowMotionHelper::SlowMotionHelper(std::shared_ptr<Services::ITimeService> timeService)
    : timeService(std::move(timeService)) {}

SlowMotionHelper::~SlowMotionHelper() {
    Engine::Tweens::Kill(this);
}

bool SlowMotionHelper::IsRunning() const {
    return Engine::Tweens::IsTweening(this);
}

void SlowMotionHelper::Run(float setDuration) {
    if (IsRunning()) {
        return;
    }
    const auto get = [this] { return timeService->TimeScale(); };
    const auto set = [this](float scale) { SetTimeScale(scale); };
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.Append(Engine::Tweens::To(get, set, SlowTimeScale, setDuration));
    sequence.AppendInterval(HoldDuration);
    sequence.Append(Engine::Tweens::To(get, set, 1.0F, setDuration));
    sequence.SetId(this);
}

void SlowMotionHelper::Clear() {
    // Killed first, or a running tween could overwrite the 1 set next.
    Engine::Tweens::Kill(this);
    SetTimeScale(1.0F);
}

void SlowMotionHelper::SetTimeScale(float timeScale) {
    timeService->SetTimeScale(timeScale);
    // At scale 0.3 the step is 0.006 s of game time, still 0.02 s of real time.
    timeService->SetFixedDeltaTime(0.02F * timeScale);
}

} // namespace Gx::HelperClasses
