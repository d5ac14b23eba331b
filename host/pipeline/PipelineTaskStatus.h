#pragma once
// PipelineTaskStatus: how one task of a pipeline ended: None (skipped), Succeeded, Failed, Canceled.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Modules::Zellum::Pipeline {

enum class PipelineTaskStatus : std::int32_t {
    None = 0,
    Succeeded = 1,
    Failed = 2,
    Canceled = 3,
};
BRINDLE_ENUM(PipelineTaskStatus, "Modules.Zellum.Pipeline", "PipelineTaskStatus", None, Succeeded, Failed, Canceled);

} // namespace Modules::Zellum::Pipeline
