/*
 * Answers a shot's questions from tables keyed by aim zone: power gives a zone, and the zone gives
 * a cannon angle and a share of the ticket reward. GetAimZone always has an answer, while the
 * other two fail on a zone missing from their table. Validate checks the same tables and the plain
 * numbers, and returns its findings as text without changing the data.
 */
#include "game/services/ShootingGalleryData.h"

#include "engine/assets/DataAssetRegistry.h"
#include "game/services/abtest/AbTestServiceExtension.h"
#include "game/services/helpers/MissingKey.h"

#include <algorithm>
#include <cmath>
#include <limits>

BRINDLE_DATA_ASSET(Brindle::Data::ShootingGallery::ShootingGalleryData);

namespace Brindle::Data::ShootingGallery {

using Gx::Services::AimZone;

namespace {

// The order runs from the best zone to the worst, and Validate depends on it when it asks for
// rising thresholds.
constexpr AimZone kZones[] = {AimZone::Green,   AimZone::LightGreen1, AimZone::LightGreen2,
                              AimZone::Yellow1, AimZone::Yellow2,     AimZone::Yellow3};

float Lookup(const std::map<AimZone, float>& table, AimZone zone) {
    const auto found = table.find(zone);
    if (found == table.end()) {
        // The return below relies on this call not coming back, since end() has no value to read.
        Gx::HelperClasses::ThrowMissingKey(zone);
    }
    return found->second;
}

} // namespace

float ShootingGalleryData::CannonShootVelocity() const {
    // The multiplier is fetched at each call and the stored velocity stays as it is: 20 with a
    // multiplier of 1.5 gives 30.
    return cannonShootVelocity *
           Gx::Services::AbTestServiceExtension::GetAbTestDataOrDefaults()->cannonShotSpeedMultiplier;
}

AimZone ShootingGalleryData::GetAimZone(float power) const {
    // The sign is dropped, so -0.2 and 0.2 fall in the same zone.
    const float p = std::fabs(power);
    AimZone best = AimZone::Yellow3;
    float bestThreshold = std::numeric_limits<float>::max();
    // The smallest threshold that still covers p wins, whatever the order of the map. With Green
    // 0.1, LightGreen1 0.25 and Yellow1 0.5, a power of 0.2 passes over Green, takes LightGreen1
    // and keeps it, since 0.5 is not smaller. A power above every threshold stays Yellow3.
    for (const auto& [zone, threshold] : aimZonesToAngleProgress) {
        // Both comparisons are false for a threshold that is not a number, so such an entry never wins.
        if (p <= threshold && threshold < bestThreshold) {
            best = zone;
            bestThreshold = threshold;
        }
    }
    return best;
}

float ShootingGalleryData::GetCannonAngleY(AimZone aimZone) const {
    return Lookup(aimZonesToCannonAngleY, aimZone);
}

float ShootingGalleryData::GetTicketsRewardProgress(AimZone aimZone) const {
    // A share outside the range is cut to it, so 1.2 counts as 1, even though Validate reports
    // such a value.
    return std::clamp(Lookup(aimZonesToTicketsRewardProgress, aimZone), 0.0F, 1.0F);
}

std::vector<std::string> ShootingGalleryData::Validate() const {
    std::vector<std::string> problems;
    const auto complete = [&problems](const std::map<AimZone, float>& table, const char* name) {
        for (AimZone zone : kZones) {
            if (table.count(zone) == 0) {
                problems.push_back(std::string(name) + ": no value for " + Runtime::EnumName(zone));
            }
        }
    };
    complete(aimZonesToAngleProgress, "aimZonesToAngleProgress");
    complete(aimZonesToCannonAngleY, "aimZonesToCannonAngleY");
    complete(aimZonesToTicketsRewardProgress, "aimZonesToTicketsRewardProgress");
    float previous = 0.0F;
    for (AimZone zone : kZones) {
        const auto found = aimZonesToAngleProgress.find(zone);
        if (found == aimZonesToAngleProgress.end()) {
            // The gap was already reported by complete; the next zone is measured against the last
            // good threshold.
            continue;
        }
        const float threshold = found->second;
        // The condition is written as a negation so that a value that is not a number is reported
        // too. Starting from 0, the best zone's threshold must be above 0.
        if (!(threshold > previous && threshold <= 1.0F)) {
            problems.push_back("aimZonesToAngleProgress." + Runtime::EnumName(zone) +
                               ": must lie above the better zone's threshold and at most 1");
        } else {
            // Only a good threshold moves the mark: with 0.2, 1.4 and 0.5 in a row, 1.4 is
            // reported and 0.5 is still compared with 0.2, so one mistake gives one message.
            previous = threshold;
        }
    }
    // Walks the table itself and not kZones, so an entry for some other zone is checked as well;
    // here 0 and 1 are both allowed.
    for (const auto& [zone, share] : aimZonesToTicketsRewardProgress) {
        if (!(share >= 0.0F && share <= 1.0F)) {
            problems.push_back("aimZonesToTicketsRewardProgress." + Runtime::EnumName(zone) +
                               ": must lie within 0 .. 1");
        }
    }
    const auto positive = [&problems](float value, const char* problem) {
        // Zero, negative values and values that are not numbers all fail this test.
        if (!(value > 0.0F)) {
            problems.emplace_back(problem);
        }
    };
    positive(cannonShootVelocity, "cannonShootVelocity: must be positive");
    positive(shotShakeDuration, "shotShakeDuration: must be positive");
    positive(shotShakeAttackAngleLimit, "shotShakeAttackAngleLimit: must be positive");
    positive(static_cast<float>(shotShakeVibrato), "shotShakeVibrato: must be positive");
    positive(distanceBetweenTargetsVisual, "distanceBetweenTargetsVisual: must be positive");
    positive(distanceBetweenTargets, "distanceBetweenTargets: must be positive");
    positive(bossTargetDistance, "bossTargetDistance: must be positive");
    return problems;
}

} // namespace Brindle::Data::ShootingGallery
