#pragma once
// BossExtraTryResult: the payload of ExtraTryResponse: how the player answered the boss level's extra-try offer.

#include "framework/runtime/abstraction/RewardedVideoPlacementSettings.h"
#include "runtime/EnumInfo.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Brindle::Services::Events {

enum class BossExtraTryStatus : std::int32_t { None = 0, Approved = 1, Skipped = 2 };
BRINDLE_ENUM(BossExtraTryStatus, "Brindle.Services.Events", "BossExtraTryStatus", None, Approved, Skipped);

struct BossExtraTryResult {
    // Rewarded after a watched video, FreeReward for the free offer, None when declined.
    Modules::General::Abstraction::RewardedVideoShowingAdsState RewardedState =
        Modules::General::Abstraction::RewardedVideoShowingAdsState::None;
    BossExtraTryStatus ExtraTryStatus = BossExtraTryStatus::None;
    // "boss_extra_try" after a watched video, none otherwise.
    std::optional<std::string> AdPlacement;
};

} // namespace Brindle::Services::Events
