#pragma once
// AdsRewardedVideoPlacementsController: the show mode and reward of each rewarded placement by player level,
// from the reward settings the game's A/B data gives (IAbTestRewardSettingsData, read once, at construction).
//
// A placement's settings list the modes of levels 1 .. n (rewardedMain), then the modes repeated after them
// (rewardedLoop), and the reward. Remote settings may come partial: a member the remote data left out (or sent
// as null) is taken from DefaultRewardSettings, so a half-written remote value never turns an offer off or its
// reward to nothing by accident.
//
// Thread: the main thread.

#include "framework/runtime/abstraction/IAdvertisingAbTestData.h"
#include "framework/runtime/abstraction/RewardedVideoPlacementSettings.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Modules::Advertising {

class IAbTestRewardSettingsData;

class AdsRewardedVideoPlacementsController final {
public:
    // One placement's settings; members left empty by remote data read as DefaultRewardSettings' own.
    struct RewardSettings {
        // RewardedVideoShowingAdsState values for levels 1, 2, ...
        std::optional<std::vector<std::int32_t>> rewardedMain;
        // The values repeated after rewardedMain.
        std::optional<std::vector<std::int32_t>> rewardedLoop;
        std::optional<float> rewardValue;

        BRINDLE_FIELDS(RewardSettings, BRINDLE_FIELD(rewardedMain), BRINDLE_FIELD(rewardedLoop),
                       BRINDLE_FIELD(rewardValue))
    };
    using RewardSettingsMap = Runtime::OrderedMap<std::string, RewardSettings>;

    // Takes the settings of `data` now.
    explicit AdsRewardedVideoPlacementsController(IAbTestRewardSettingsData& data);

    // main [0, 2, 0, 1], loop [1, 0], reward 50.
    static RewardSettings DefaultRewardSettings();

    // The mode at `level` (1-based) and the reward. Throws InvalidOperationError "Placement {p} is not valid" for
    // a placement without settings and "Not valid level for {p}" for a level of 0 or less.
    General::Abstraction::RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement,
                                                                              int level) const;

private:
    RewardSettingsMap remoteRewardsSettings;
};
BRINDLE_TYPE(AdsRewardedVideoPlacementsController, "Modules.Advertising", "AdsRewardedVideoPlacementsController");
BRINDLE_NESTED_TYPE(AdsRewardedVideoPlacementsController::RewardSettings, AdsRewardedVideoPlacementsController,
                    "RewardSettings");

} // namespace Modules::Advertising
