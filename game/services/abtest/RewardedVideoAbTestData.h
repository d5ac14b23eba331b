#pragma once
// RewardedVideoAbTestData: the reward settings of the game's four rewarded placements ("boss_extra_try",
// "result_tickets", "result_stars", "single_chest"), with the built-in defaults of RewardSettingsFactory. The
// four settings are private but read by the A/B-test service under their own names, so each is a remote key
// holding an object {"rewardedMain": [...], "rewardedLoop": [...], "rewardValue": n}. The advertising manager
// reads the map once, after the A/B-test service has filled the record.
//
// Thread: the main thread.

#include "monetization/ads/IAbTestRewardSettingsData.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <optional>

namespace Gx::Services::AbTest {

class RewardedVideoAbTestData final : public Modules::Advertising::IAbTestRewardSettingsData {
public:
    BRINDLE_OBJECT(RewardedVideoAbTestData)
    using RewardSettings = Modules::Advertising::AdsRewardedVideoPlacementsController::RewardSettings;
    using RewardSettingsMap = Modules::Advertising::AdsRewardedVideoPlacementsController::RewardSettingsMap;

    RewardedVideoAbTestData();

    // Built on the first call from the four settings as they are then, in the order above; later calls return
    // the same map.
    RewardSettingsMap GetRewardsSettings() override;

private:
    RewardSettings bossExtraTryRewardSettings;
    RewardSettings rewardTicketsRewardSetting;
    RewardSettings rewardStartRewardSetting;
    RewardSettings singleChestSettings;
    std::optional<RewardSettingsMap> rewardSettings;

    BRINDLE_FIELDS(RewardedVideoAbTestData, BRINDLE_FIELD(bossExtraTryRewardSettings, Private, JsonNamed),
                   BRINDLE_FIELD(rewardTicketsRewardSetting, Private, JsonNamed),
                   BRINDLE_FIELD(rewardStartRewardSetting, Private, JsonNamed),
                   BRINDLE_FIELD(singleChestSettings, Private, JsonNamed))
};
BRINDLE_TYPE(RewardedVideoAbTestData, "Gx.Services.AbTest", "RewardedVideoAbTestData",
             Bases<Modules::Advertising::IAbTestRewardSettingsData>);

} // namespace Gx::Services::AbTest
