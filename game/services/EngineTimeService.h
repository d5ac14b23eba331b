/*
 * Declares a time service without state of its own, so all instances read and set the same engine
 * time.
 */
#pragma once
// EngineTimeService: ITimeService over the engine's time.

#include "game/services/ITimeService.h"

namespace Gx::Services {

class EngineTimeService final : public ITimeService {
public:
    BRINDLE_OBJECT(EngineTimeService)

    float TimeScale() override;
    void SetTimeScale(float value) override;
    float FixedDeltaTime() override;
    void SetFixedDeltaTime(float value) override;
    float DeltaTime() override;
    float GameTime() override;
    // Whole seconds since the Unix epoch, not comparable with GameTime, which follows the engine's
    // clock.
    std::int64_t Timestamp() override;
};
BRINDLE_TYPE(EngineTimeService, "Gx.Services", "EngineTimeService", Bases<ITimeService>);

} // namespace Gx::Services
