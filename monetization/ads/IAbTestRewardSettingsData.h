#pragma once
// IAbTestRewardSettingsData: an A/B record that gives the rewarded placements' settings (the game's rewarded-video
// record implements it). Thread: the main thread.

#include "framework/runtime/abstraction/IAdvertisingAbTestData.h"
#include "monetization/ads/AdsRewardedVideoPlacementsController.h"
#include "runtime/TypeInfo.h"

namespace Modules::Advertising {

// IAbTestRewardSettingsData: an A/B record that gives the rewarded placements' settings.
class IAbTestRewardSettingsData : public virtual General::Abstraction::IAdvertisingAbTestData {
public:
    // Placement name to its settings, in the record's order.
    virtual AdsRewardedVideoPlacementsController::RewardSettingsMap GetRewardsSettings() = 0;
};
BRINDLE_TYPE(IAbTestRewardSettingsData, "Modules.Advertising", "IAbTestRewardSettingsData", Interface,
             Bases<General::Abstraction::IAdvertisingAbTestData>);

} // namespace Modules::Advertising
