#pragma once
// PipelineTaskRunCase (flags): the situations in which a task still runs after an earlier task failed (OnFailure)
// or cancellation was requested (OnCancel). Without failure and cancellation every task runs, whatever its flags.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Modules::Zellum::Pipeline {

enum class PipelineTaskRunCase : std::int32_t {
    None = 0,
    OnSuccess = 1,
    OnFailure = 2,
    OnCancel = 4,
    Always = 7,
};
BRINDLE_ENUM(PipelineTaskRunCase, "Modules.Zellum.Pipeline", "PipelineTaskRunCase", None, OnSuccess, OnFailure,
             OnCancel, Always);

constexpr PipelineTaskRunCase operator|(PipelineTaskRunCase a, PipelineTaskRunCase b) noexcept {
    return static_cast<PipelineTaskRunCase>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// Whether `value` has every flag of `flags`.
constexpr bool HasFlags(PipelineTaskRunCase value, PipelineTaskRunCase flags) noexcept {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flags)) == static_cast<std::int32_t>(flags);
}

} // namespace Modules::Zellum::Pipeline
