#pragma once
// ProgressMapItemState: how a level's item on the progress map stands: not reached, the current level, or done. It
// picks the item's template with the level's type.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::Gui {

enum class ProgressMapItemState : std::int32_t { None = 0, Incomplete = 1, Current = 2, Complete = 3 };
BRINDLE_ENUM(ProgressMapItemState, "Brindle.Gui", "ProgressMapItemState", None, Incomplete, Current, Complete);

} // namespace Brindle::Gui
