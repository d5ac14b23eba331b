#pragma once
// PopupType: the pop-ups. Only Settings and NoInternet have a template (the pop-up asset service's table);
// RateUs is built by its own module and never through the screen service. It stands in the game services, beside
// ScreenType, because the screen service and the asset services name it.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Gx::Gui {

enum class PopupType : std::int32_t {
    None = 0,
    Settings = 1,
    RateUs = 2,
    NoInternet = 3,
};
BRINDLE_ENUM(PopupType, "Gx.Gui", "PopupType", None, Settings, RateUs, NoInternet);

} // namespace Gx::Gui
