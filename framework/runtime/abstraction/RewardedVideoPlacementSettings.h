#pragma once
// RewardedVideoPlacementSettings: the offer of one rewarded placement at the player's level, as the advertising
// manager answers it (IAdvertisingManager::GetPlacementSettings), with its show mode
// RewardedVideoShowingAdsState.

#include "runtime/EnumInfo.h"
#include "runtime/TypeInfo.h"

#include <cstdint>

namespace Modules::General::Abstraction {

enum class RewardedVideoShowingAdsState : std::int32_t {
    // No offer.
    None = 0,
    // The offer comes behind a rewarded video.
    Rewarded = 1,
    // The offer comes without a video.
    FreeReward = 2,
};
BRINDLE_ENUM(RewardedVideoShowingAdsState, "Modules.General.Abstraction", "RewardedVideoShowingAdsState", None,
             Rewarded, FreeReward);

struct RewardedVideoPlacementSettings {
    RewardedVideoShowingAdsState showAdsState = RewardedVideoShowingAdsState::Rewarded;
    float reward = 0.0F;
};
BRINDLE_TYPE(RewardedVideoPlacementSettings, "Modules.General.Abstraction", "RewardedVideoPlacementSettings");

} // namespace Modules::General::Abstraction
