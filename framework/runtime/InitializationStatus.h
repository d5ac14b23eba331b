#pragma once
// InitializationStatus: what a queued service or a sub-service reports about its start (see
// InitializationQueue.h and ServicesInitializer.h). The values are stored and logged by name.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Modules::General::InitializationQueue {

enum class InitializationStatus : std::int32_t {
    None = 0,
    Success = 1,
    // The start failed; the start-up queue stops.
    Failed = 2,
    // The start had a problem the start-up queue can live with; it goes on.
    Warning = 3,
};
BRINDLE_ENUM(InitializationStatus, "Modules.General.InitializationQueue", "InitializationStatus", None, Success, Failed,
             Warning);

} // namespace Modules::General::InitializationQueue
