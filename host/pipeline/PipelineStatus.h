#pragma once
// PipelineStatus: a pipeline's state: None (new), WaitingToRun (in an executor's queue), Running, then one of
// Succeeded, Failed, Canceled.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Modules::Zellum::Pipeline {

enum class PipelineStatus : std::int32_t {
    None = 0,
    WaitingToRun = 1,
    Running = 2,
    Succeeded = 3,
    Failed = 4,
    Canceled = 5,
};
BRINDLE_ENUM(PipelineStatus, "Modules.Zellum.Pipeline", "PipelineStatus", None, WaitingToRun, Running, Succeeded,
             Failed, Canceled);

} // namespace Modules::Zellum::Pipeline
