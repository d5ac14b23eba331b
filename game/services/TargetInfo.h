#pragma once
// TargetInfo: one target slot of a default or bonus level: the colour the level tints to when the slot's target
// is damaged or destroyed (none: back to the level's colour when it was built).

#include "engine/core/math/Color.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <optional>

namespace Brindle::Data::Levels {

struct TargetInfo {
    std::optional<Engine::Color> levelColor;

    BRINDLE_FIELDS(TargetInfo, BRINDLE_FIELD(levelColor))
};
BRINDLE_TYPE(TargetInfo, "Brindle.Data.Levels", "TargetInfo", ValueType);

} // namespace Brindle::Data::Levels
