#pragma once
// RewardSettingsFactory: the built-in reward settings of the game's rewarded placements (the defaults of
// RewardedVideoAbTestData). Every main list is empty; the loop decides the offer at every level.
//
// Thread: any (pure functions).

#include "framework/runtime/abstraction/RewardedVideoPlacementSettings.h"
#include "monetization/ads/AdsRewardedVideoPlacementsController.h"

#include <cstdint>
#include <vector>

namespace Gx::Services::AbTest {

class RewardSettingsFactory final {
public:
    using RewardSettings = Modules::Advertising::AdsRewardedVideoPlacementsController::RewardSettings;
    using State = Modules::General::Abstraction::RewardedVideoShowingAdsState;

    RewardSettingsFactory() = delete;

    // The states as their numeric values, in the same order.
    static std::vector<std::int32_t> ConvertToInt(const std::vector<State>& states);
    // Main [], loop [state], reward 1.
    static RewardSettings CreateFixed(State state);
    // Main [], loop [Rewarded], reward 75.
    static RewardSettings CreateRewardTickets();
    // Main [], loop [Rewarded], reward 0.
    static RewardSettings CreateRewardStars();
    // Main [], loop [None, FreeReward, None, Rewarded], reward 0.
    static RewardSettings CreateSingleChest();

private:
    static RewardSettings Create(const std::vector<State>& loop, float reward);
};

} // namespace Gx::Services::AbTest
