#pragma once
// TargetTypeSet: the set a target kind belongs to (TargetTypeExtension::GetTypeSet); its name is also the
// sub-folder of the target's template.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::ShootingGallery::Targets {

enum class TargetTypeSet : std::int32_t {
    None = 0,
    Common = 1,
    Kitchen = 2,
    Pirates = 3,
    Boss = 4,
    Surprise = 5,
};
BRINDLE_ENUM(TargetTypeSet, "Brindle.ShootingGallery.Targets", "TargetTypeSet", None, Common, Kitchen, Pirates, Boss,
             Surprise);

} // namespace Brindle::ShootingGallery::Targets
