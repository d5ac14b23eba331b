#pragma once
// AdModule (the ad formats) and AdActionResultType (the answer to an ad request), shared by the advertising
// contracts. Both travel by name in analytics events and log lines.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Modules::General::Abstraction {

// Values are single bits, as the format modules name them; no code combines them.
enum class AdModule : std::int32_t {
    None = 0,
    RewardedVideo = 1,
    Interstitial = 2,
    Banner = 4,
};
BRINDLE_ENUM(AdModule, "Modules.General.Abstraction", "AdModule", None, RewardedVideo, Interstitial, Banner);

enum class AdActionResultType : std::int32_t {
    Error = 0,
    Success = 1,
    Skip = 2,
    NoInternet = 3,
    NotAvailable = 4,
};
BRINDLE_ENUM(AdActionResultType, "Modules.General.Abstraction", "AdActionResultType", Error, Success, Skip, NoInternet,
             NotAvailable);

} // namespace Modules::General::Abstraction
