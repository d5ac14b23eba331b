#pragma once
// Modules::Networking::NetworkStatus: the device's network status, with the plug-in's numbers.
//
// Thread safety: a plain value.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Modules::Networking {

enum class NetworkStatus : std::int32_t { NotReachable = 0, ReachableViaWwan = 1, ReachableViaWiFi = 2 };
BRINDLE_ENUM(NetworkStatus, "Modules.Networking", "NetworkStatus", NotReachable, ReachableViaWwan, ReachableViaWiFi);

} // namespace Modules::Networking
