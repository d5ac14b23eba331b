#pragma once
// ITimeService: the game's time: the global time scale, the physics step, the scaled frame and game times, and
// the current UTC time in Unix seconds.
//
// Thread: the main thread only.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <cstdint>

namespace Gx::Services {

class ITimeService : public virtual Runtime::Object {
public:
    virtual float TimeScale() = 0;
    virtual void SetTimeScale(float value) = 0;
    virtual float FixedDeltaTime() = 0;
    virtual void SetFixedDeltaTime(float value) = 0;
    virtual float DeltaTime() = 0;
    virtual float GameTime() = 0;
    virtual std::int64_t Timestamp() = 0;
};
BRINDLE_TYPE(ITimeService, "Gx.Services", "ITimeService", Interface);

} // namespace Gx::Services
