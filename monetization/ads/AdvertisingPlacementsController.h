#pragma once
// AdvertisingPlacementsController: the placement registry of the advertising manager: for each ad format, the
// placement names and the rule (a predicate taking the placement name) that decides whether an ad may show
// there. Names are compared exactly.
//
// A format whose only placement is "Default" answers every name with that rule; any other unknown name is not
// available (with an information line).
//
// Thread: the main thread; filled once, at the manager's start.

#include "framework/runtime/abstraction/AdModule.h"
#include "framework/runtime/abstraction/AdvertisingPlacement.h"
#include "runtime/OrderedMap.h"
#include "runtime/TypeInfo.h"

#include <map>
#include <string>

namespace Modules::Advertising {

class AdvertisingPlacementsController final {
public:
    using Rule = General::Abstraction::AdvertisingPlacement::AvailabilityChecker;

    // Adds the placement; a name already registered for its format gets the new rule, with a warning.
    void AddPlacement(const General::Abstraction::AdvertisingPlacement& placement);
    // The rule of the name (or of the format's lone "Default"), called with the name asked for.
    bool IsAdModuleByPlacementAvailable(General::Abstraction::AdModule adModule, const std::string& placementName);

private:
    std::map<General::Abstraction::AdModule, Runtime::OrderedMap<std::string, Rule>> advertisingPlacements;
};
BRINDLE_TYPE(AdvertisingPlacementsController, "Modules.Advertising", "AdvertisingPlacementsController");

} // namespace Modules::Advertising
