#pragma once
// AppHostLayer: the layer of a plug-in or a lifecycle handler. Higher layers are configured, run, launched and
// resumed first, and paused and quit last. Any other integer is a valid layer and sorts by its value.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Modules::Zellum {

enum class AppHostLayer : std::int32_t {
    Application = 0,
    PreApplication = 10,
    PostInternal = 90,
    Internal = 100,
    Default = Application,
};
BRINDLE_ENUM(AppHostLayer, "Modules.Zellum", "AppHostLayer", Application, PreApplication, PostInternal, Internal,
             Default);

} // namespace Modules::Zellum
