#include "game/services/GrindableAssetData.h"

#include "engine/assets/DataAssetRegistry.h"

#include <cmath>

BRINDLE_DATA_ASSET(Brindle::Data::Grindables::GrindableAssetData);

namespace Brindle::Data::Grindables {

std::vector<std::string> GrindableAssetData::Validate() const {
    std::vector<std::string> problems;
    const auto require = [&problems](bool holds, const char* problem) {
        if (!holds) {
            problems.emplace_back(problem);
        }
    };
    require(grindableType != Grinding::GrindableType::None, "grindableType: must name a grindable");
    // Both splits of the set-up must cut the mesh, so the plane may lie neither at its top nor at its bottom.
    require(grindLimitHeightRatio > 0.0F && grindLimitHeightRatio < 1.0F,
            "grindLimitHeightRatio: must lie strictly between 0 and 1");
    // The volumes divide the removed volumes into progress shares.
    require(volumeToCut > 0.0F, "volumeToCut: must be positive");
    require(manualVolumeToSave > 0.0F, "manualVolumeToSave: must be positive");
    require(autoRotateAndTiltVolumeToSave > 0.0F, "autoRotateAndTiltVolumeToSave: must be positive");
    require(autoLaunchProgress > 0.0F && autoLaunchProgress <= 1.0F, "autoLaunchProgress: must lie within (0, 1]");
    require(manualMaxAttackAngle > 0.0F, "manualMaxAttackAngle: must be positive");
    require(autoAttackAngleLimit > 0.0F, "autoAttackAngleLimit: must be positive");
    require(hintPower >= 0.0F, "hintPower: must not be negative");
    // Below the line (positive) or above it (negative), but a depth: a margin that is no number makes every lean
    // of the hint none.
    require(std::isfinite(hintSafeArea), "hintSafeArea: must be a number");
    return problems;
}

} // namespace Brindle::Data::Grindables
