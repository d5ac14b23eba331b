#pragma once
// SlowMotionHelper: the slow motion of the decisive hit, one per mode controller. Run(setDuration): one sequence
// (its id the helper) takes the game's time scale from where it stands to 0.3 over setDuration, holds 0.3 s and
// returns to 1 over setDuration. One slow motion runs at a time: a Run while one is running is ignored (two
// sequences would fight over the time scale, and the later one's hold would keep the game slowed past the first).
// SetTimeScale(scale) sets the time service's time scale and its physics step to 0.02 x scale. Clear() kills the
// helper's sequences and sets the scale back to 1 (the mode controllers clear it when they are destroyed, so a level
// never leaves the game slowed).
//
// Thread: the main thread only.

#include "game/services/ITimeService.h"

#include <memory>

namespace Gx::HelperClasses {

class SlowMotionHelper final {
public:
    static constexpr float SetDuration = 0.2F;
    static constexpr float SlowTimeScale = 0.3F;
    static constexpr float HoldDuration = 0.3F;

    SlowMotionHelper();
    explicit SlowMotionHelper(std::shared_ptr<Services::ITimeService> timeService);
    SlowMotionHelper(const SlowMotionHelper&) = delete;
    SlowMotionHelper& operator=(const SlowMotionHelper&) = delete;
    ~SlowMotionHelper();

    void Run(float setDuration);
    bool IsRunning() const;
    void Clear();
    void SetTimeScale(float timeScale);

private:
    std::shared_ptr<Services::ITimeService> timeService;
};

} // namespace Gx::HelperClasses
