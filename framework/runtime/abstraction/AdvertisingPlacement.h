#pragma once
// AdvertisingPlacement: a custom ad placement that the game hands to the advertising manager: a format, a
// placement name and the rule that decides whether an ad of that format may show there.

#include "framework/runtime/abstraction/AdModule.h"
#include "runtime/Delegate.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <utility>

namespace Modules::General::Abstraction {

class AdvertisingPlacement {
public:
    // The rule: called with the placement name that was asked for, answers whether an ad may show.
    using AvailabilityChecker = Runtime::Delegate<bool(const std::string& placementName)>;

    AdvertisingPlacement(AdModule placementModule, std::string placementName,
                         AvailabilityChecker placementAvailabilityChecker)
        : placementModule_(placementModule), placementName_(std::move(placementName)),
          placementAvailabilityChecker_(std::move(placementAvailabilityChecker)) {}

    AdModule PlacementModule() const noexcept { return placementModule_; }
    const std::string& PlacementName() const noexcept { return placementName_; }
    const AvailabilityChecker& PlacementAvailabilityChecker() const noexcept { return placementAvailabilityChecker_; }

private:
    AdModule placementModule_;
    std::string placementName_;
    AvailabilityChecker placementAvailabilityChecker_;
};
BRINDLE_TYPE(AdvertisingPlacement, "Modules.General.Abstraction", "AdvertisingPlacement");

} // namespace Modules::General::Abstraction
