/*
 * Passes the time scale and the frame times straight to the engine's static time, so a value set
 * here applies to the whole game.
 */
#include "game/services/EngineTimeService.h"

#include "engine/core/Time.h"
#include "game/services/DateTimeExtension.h"
#include "runtime/DateTime.h"

namespace Gx::Services {

float EngineTimeService::TimeScale() {
    return Engine::Time::timeScale();
}

void EngineTimeService::SetTimeScale(float value) {
    Engine::Time::SetTimeScale(value);
}

float EngineTimeService::FixedDeltaTime() {
    return Engine::Time::fixedDeltaTime();
}

void EngineTimeService::SetFixedDeltaTime(float value) {
    Engine::Time::SetFixedDeltaTime(value);
}

float EngineTimeService::DeltaTime() {
    return Engine::Time::deltaTime();
}

float EngineTimeService::GameTime() {
    return Engine::Time::time();
}

// Comes from the system's UTC clock and not from the engine, so the time scale does not affect it,
// and it can jump when the device's clock is changed.
std::int64_t EngineTimeService::Timestamp() {
    return HelperClasses::DateTimeExtension::ToUnixTimestamp(Runtime::DateTime::UtcNow());
}

} // namespace Gx::Services
