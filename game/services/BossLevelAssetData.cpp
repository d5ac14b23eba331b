/*
 * Works out the two answers of a boss level record that take more than returning a field: damage
 * by zone and the boss's environment. Both throw rather than fall back to a default.
 */
#include "game/services/BossLevelAssetData.h"

#include "engine/assets/DataAssetRegistry.h"
#include "game/services/helpers/MissingKey.h"
#include "runtime/Errors.h"

BRINDLE_DATA_ASSET(Brindle::Data::Levels::BossLevelAssetData);

namespace Brindle::Data::Levels {

float BossLevelAssetData::GetDamageByZone(Gx::Services::AimZone zone) const {
    const auto found = damages.find(zone);
    // Last and Yellow3 are the same value, so they share one entry.
    if (found == damages.end()) {
        Gx::HelperClasses::ThrowMissingKey(zone);
    }
    return found->second;
}

Level::EnvironmentType BossLevelAssetData::GetEnvironmentType() const {
    using Brindle::ShootingGallery::Targets::TargetType;
    switch (bossTargetType) {
    case TargetType::Boss_Phone:
    case TargetType::Boss_Diamond:
    case TargetType::Boss_Safe:
        // Relies on both enums keeping their values 9980 apart, so a new boss kind needs a
        // matching environment value besides its case.
        return static_cast<Level::EnvironmentType>(static_cast<std::int32_t>(bossTargetType) - 9980);
    default:
        break;
    }
    throw Runtime::InvalidOperationError("The boss level's target " + Runtime::EnumName(bossTargetType) +
                                         " is no boss target.");
}

} // namespace Brindle::Data::Levels
