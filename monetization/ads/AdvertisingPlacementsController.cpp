/*
 * Keeps one availability rule per ad format and placement name, and answers an availability
 * question by running the matching rule. Registering a known name replaces its rule in place, so
 * the latest registration decides every later question.
 */
#include "monetization/ads/AdvertisingPlacementsController.h"

#include "framework/runtime/CustomDebug.h"
#include "runtime/EnumInfo.h"

namespace Modules::Advertising {

void AdvertisingPlacementsController::AddPlacement(const General::Abstraction::AdvertisingPlacement& placement) {
    Runtime::OrderedMap<std::string, Rule>& placements = advertisingPlacements[placement.PlacementModule()];
    if (Rule* existing = placements.Find(placement.PlacementName())) {
        CustomDebug::LogWarning(Runtime::Format("Update {0} ", Runtime::EnumName(placement.PlacementModule())) +
                                "placement " + placement.PlacementName() + " availability");
        *existing = placement.PlacementAvailabilityChecker();
        return;
    }
    placements.Insert(placement.PlacementName(), placement.PlacementAvailabilityChecker());
}

bool AdvertisingPlacementsController::IsAdModuleByPlacementAvailable(General::Abstraction::AdModule adModule,
                                                                     const std::string& placementName) {
    const auto format = advertisingPlacements.find(adModule);
    if (format != advertisingPlacements.end()) {
        // The rule is copied out: a rule may register placements itself.
        Rule rule;
        if (const Rule* named = format->second.Find(placementName)) {
            rule = *named;
        } else if (format->second.Size() == 1) {
            // Once a second name is registered the fallback ends: with "Default" and "Shop"
            // present, an unknown "Menu" finds no rule and gets false.
            if (const Rule* fallback = format->second.Find("Default")) {
                rule = *fallback;
            }
        }
        // A rule registered empty is not called; it ends in the same log line and false as an
        // unknown name.
        if (rule) {
            return rule(placementName);
        }
    }
    CustomDebug::LogFormat("Can't find {0} placement for {1}", Runtime::EnumName(adModule), placementName);
    return false;
}

} // namespace Modules::Advertising
