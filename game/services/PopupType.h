#pragma once
// PopupType: the pop-ups. Only Settings and NoInternet have a template (Brindle::Paths::Popups); RateUs is built by
// its own module and never through the screen service. It stands at the game services' top level, beside
// ScreenType, because the paths, the asset services and the screen service name it.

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
