/*
 * Turns an aim zone and an angle into a world point on a circle round the boss's anchor, and tells
 * whether every circle has its radius.
 */
#include "game/play/targets/BossTargetAimZones.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/helpers/MissingKey.h"
#include "runtime/EnumInfo.h"

#include <cmath>
#include <numbers>

BRINDLE_COMPONENT(Brindle::ShootingGallery::Targets::BossTargetAimZones);

namespace Brindle::ShootingGallery::Targets {

using Gx::Services::AimZone;

// A radius of 2 at 90 degrees gives about (0, 2, 0) in the anchor's space. centerAnchor must be
// set, since it is used without a test.
Engine::Vector3 BossTargetAimZones::GetPoint(AimZone zone, float angleDeg) const {
    const auto entry = radiuses.find(zone);
    if (entry == radiuses.end()) {
        Gx::HelperClasses::ThrowMissingKey(zone);
    }
    const float r = entry->second;
    const float a = angleDeg * std::numbers::pi_v<float> / 180.0F;
    return centerAnchor->TransformPoint({r * std::cos(a), r * std::sin(a), 0.0F});
}

// Tests presence alone: a zone whose radius is zero or negative still counts as valid.
bool BossTargetAimZones::AreRadiusesValid() const {
    for (const AimZone zone : {AimZone::Green, AimZone::LightGreen1, AimZone::LightGreen2, AimZone::Yellow1,
                               AimZone::Yellow2, AimZone::Yellow3}) {
        if (!radiuses.contains(zone)) {
            return false;
        }
    }
    return true;
}

} // namespace Brindle::ShootingGallery::Targets
