/*
 * Construction fills four settings with defaults, and the first request gathers them under their
 * placement names into a map that is kept from then on.
 */
#include "game/services/abtest/RewardedVideoAbTestData.h"

#include "game/services/abtest/RewardSettingsFactory.h"
#include "game/services/abtest/RewardedVideoPlacements.h"

#include <string>

namespace Gx::Services::AbTest {

RewardedVideoAbTestData::RewardedVideoAbTestData()
    : bossExtraTryRewardSettings(RewardSettingsFactory::CreateFixed(RewardSettingsFactory::State::Rewarded)),
      rewardTicketsRewardSetting(RewardSettingsFactory::CreateRewardTickets()),
      rewardStartRewardSetting(RewardSettingsFactory::CreateRewardStars()),
      singleChestSettings(RewardSettingsFactory::CreateSingleChest()) {}

RewardedVideoAbTestData::RewardSettingsMap RewardedVideoAbTestData::GetRewardsSettings() {
    // Once the map exists, later changes to the four fields no longer reach callers.
    if (!rewardSettings.has_value()) {
        RewardSettingsMap map;
        map[std::string(RewardedVideoPlacements::BossExtraTry)] = bossExtraTryRewardSettings;
        map[std::string(RewardedVideoPlacements::ResultTickets)] = rewardTicketsRewardSetting;
        map[std::string(RewardedVideoPlacements::ResultStars)] = rewardStartRewardSetting;
        map[std::string(RewardedVideoPlacements::SingleChest)] = singleChestSettings;
        // Stored only when complete: if filling the map throws, the member stays empty and the
        // next call starts again.
        rewardSettings = std::move(map);
    }
    // Returned by value, so a caller that edits its map leaves the kept one unchanged.
    return *rewardSettings;
}

} // namespace Gx::Services::AbTest
