/*
 * Turns a placement name and a 1-based level into a show mode and a reward, using the settings
 * copied at construction and filling absent members from the defaults.
 */
#include "monetization/ads/AdsRewardedVideoPlacementsController.h"

#include "monetization/ads/IAbTestRewardSettingsData.h"
#include "runtime/Errors.h"

#include <cstddef>

namespace Modules::Advertising {

using General::Abstraction::RewardedVideoPlacementSettings;
using General::Abstraction::RewardedVideoShowingAdsState;

AdsRewardedVideoPlacementsController::AdsRewardedVideoPlacementsController(IAbTestRewardSettingsData& data)
    : remoteRewardsSettings(data.GetRewardsSettings()) {}

AdsRewardedVideoPlacementsController::RewardSettings AdsRewardedVideoPlacementsController::DefaultRewardSettings() {
    return RewardSettings{std::vector<std::int32_t>{0, 2, 0, 1}, std::vector<std::int32_t>{1, 0}, 50.0F};
}

RewardedVideoPlacementSettings AdsRewardedVideoPlacementsController::GetPlacementSettings(const std::string& placement,
                                                                                          int level) const {
    const RewardSettings* settings = remoteRewardsSettings.Find(placement);
    if (settings == nullptr) {
        throw Runtime::InvalidOperationError("Placement " + placement + " is not valid");
    }
    // Must precede the unsigned conversion below, where level 0 would make the index at - 1 wrap
    // round.
    if (level <= 0) {
        throw Runtime::InvalidOperationError("Not valid level for " + placement);
    }
    // Kept as a named local because main and loop may refer into it until the mode is read.
    const RewardSettings defaults = DefaultRewardSettings();
    // Only an absent list is replaced; a list that is present but empty is used as it is.
    const std::vector<std::int32_t>& main = settings->rewardedMain ? *settings->rewardedMain : *defaults.rewardedMain;
    const std::vector<std::int32_t>& loop = settings->rewardedLoop ? *settings->rewardedLoop : *defaults.rewardedLoop;
    const auto at = static_cast<std::size_t>(level);
    std::int32_t mode = 0;
    if (at <= main.size()) {
        mode = main[at - 1];
    } else if (!loop.empty()) {
        // With the defaults, level 5 gives (5 - 4 - 1) % 2 = 0, so mode 1, and level 6 gives mode
        // 0. An empty loop leaves mode 0.
        mode = loop[(at - main.size() - 1) % loop.size()];
    }
    return RewardedVideoPlacementSettings{static_cast<RewardedVideoShowingAdsState>(mode),
                                          settings->rewardValue.value_or(*defaults.rewardValue)};
}

} // namespace Modules::Advertising
