#pragma once
// ShootingGalleryData: the shooting-gallery data asset: the shot's flight speed, the three tables by aim zone (the
// power thresholds that pick a zone, the cannon's yaw per zone in default levels, the share of the result's score
// and tickets per zone), the rest wobble of a stopped shot, and the targets' spacing and the boss's distance.
//
// GetAimZone(power): the zone with the smallest threshold not below |power|; the thresholds are walked in zone
// order (Green first), so of two equal thresholds the better zone wins; a power above every threshold, an empty
// table and a power that is not a number give Yellow3. GetCannonAngleY and GetTicketsRewardProgress (clamped to
// 0 .. 1) fail with Runtime::KeyNotFoundError for a zone their table lacks. CannonShootVelocity() is the field
// times the A/B data's cannonShotSpeedMultiplier, read at every call (the built-in 1 when the locator holds no A/B
// service or record).
//
// Validate() answers: every zone Green .. Yellow3 in all three tables, thresholds within 0 .. 1 that grow with the
// zone (a worse zone covers a wider stretch of the swing, so each zone can be hit), ticket shares within 0 .. 1, and
// positive speed, wobble and distances.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "game/services/AimZone.h"
#include "game/services/IDataAssetCheck.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Brindle::Data::ShootingGallery {

class ShootingGalleryData final : public Engine::ScriptableObject, public IDataAssetCheck {
public:
    BRINDLE_OBJECT(ShootingGalleryData)

    float CannonShootVelocity() const;
    float ShotShakeDuration() const { return shotShakeDuration; }
    float ShotShakeAttackAngleLimit() const { return shotShakeAttackAngleLimit; }
    std::int32_t ShotShakeVibrato() const { return shotShakeVibrato; }
    float DistanceBetweenTargetsVisual() const { return distanceBetweenTargetsVisual; }
    float DistanceBetweenTargets() const { return distanceBetweenTargets; }
    float BossTargetDistance() const { return bossTargetDistance; }

    Gx::Services::AimZone GetAimZone(float power) const;
    float GetCannonAngleY(Gx::Services::AimZone aimZone) const;
    float GetTicketsRewardProgress(Gx::Services::AimZone aimZone) const;

    std::vector<std::string> Validate() const override;

    float cannonShootVelocity = 0.0F;
    std::map<Gx::Services::AimZone, float> aimZonesToAngleProgress;
    std::map<Gx::Services::AimZone, float> aimZonesToCannonAngleY;
    std::map<Gx::Services::AimZone, float> aimZonesToTicketsRewardProgress;
    float shotShakeDuration = 0.0F;
    float shotShakeAttackAngleLimit = 0.0F;
    std::int32_t shotShakeVibrato = 0;
    float distanceBetweenTargetsVisual = 0.0F;
    float distanceBetweenTargets = 0.0F;
    float bossTargetDistance = 0.0F;

    BRINDLE_FIELDS(ShootingGalleryData, BRINDLE_FIELD(cannonShootVelocity), BRINDLE_FIELD(aimZonesToAngleProgress),
                   BRINDLE_FIELD(aimZonesToCannonAngleY), BRINDLE_FIELD(aimZonesToTicketsRewardProgress),
                   BRINDLE_FIELD(shotShakeDuration), BRINDLE_FIELD(shotShakeAttackAngleLimit),
                   BRINDLE_FIELD(shotShakeVibrato), BRINDLE_FIELD(distanceBetweenTargetsVisual),
                   BRINDLE_FIELD(distanceBetweenTargets), BRINDLE_FIELD(bossTargetDistance))
};
BRINDLE_TYPE(ShootingGalleryData, "Brindle.Data.ShootingGallery", "ShootingGalleryData",
             Bases<Engine::ScriptableObject>);

} // namespace Brindle::Data::ShootingGallery
