#pragma once
// TargetsGenerationWeight: one cell of the target weights table: a plain number weighs itself (Absolute); a number
// followed by percent signs (RelativePercent) weighs that share of the row's absolute weights over the pool.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::Data::Targets {

enum class TargetsGenerationWeightMode : std::int32_t { None = 0, Absolute = 1, RelativePercent = 2 };
BRINDLE_ENUM(TargetsGenerationWeightMode, "Brindle.Data.Targets", "TargetsGenerationWeightMode", None, Absolute,
             RelativePercent);

struct TargetsGenerationWeight {
    TargetsGenerationWeightMode mode = TargetsGenerationWeightMode::None;
    float value = 0.0F;
};

} // namespace Brindle::Data::Targets
