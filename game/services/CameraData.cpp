/*
 * Looks up the shot camera's configs by mode and checks that the asset holds a complete set. The
 * two getters return references into the asset's own maps, so nothing is copied and a reference
 * lasts only as long as its map entry. Validate runs the static ValidateConfigs on the follow map,
 * then checks the combined map and the grinding shake itself. It gathers its findings as text
 * instead of stopping at the first, and an empty list means the asset passed.
 */
#include "game/services/CameraData.h"

#include "engine/assets/DataAssetRegistry.h"
#include "game/services/ShootingGalleryCameraModeExtension.h"
#include "game/services/helpers/MissingKey.h"

#include <algorithm>

BRINDLE_DATA_ASSET(Brindle::Data::Camera::CameraData);

namespace Brindle::Data::Camera {

using Cameras::ShootingGalleryCameraMode;
using Cameras::ShootingGalleryCameraModeExtension;

const Cameras::CameraFollowDistantlyConfig& CameraData::GetFollowDistantlyConfig(ShootingGalleryCameraMode mode) const {
    const auto found = configs.find(mode);
    if (found == configs.end()) {
        // This call has to throw: if it returned, the line below would dereference the end
        // iterator.
        Gx::HelperClasses::ThrowMissingKey(mode);
    }
    return found->second;
}

const std::vector<Cameras::CameraFollowDistantlyConfig>&
CameraData::GetFollowDistantlyCombinedConfig(ShootingGalleryCameraMode mode) const {
    const auto found = combinedConfigs.find(mode);
    if (found == combinedConfigs.end()) {
        Gx::HelperClasses::ThrowMissingKey(mode);
    }
    return found->second;
}

bool CameraData::ValidateConfigs(const std::optional<ConfigMap>& newConfigs) {
    if (!newConfigs) {
        return false;
    }
    const auto& combined = ShootingGalleryCameraModeExtension::CombinedModes();
    // The modes that must not have a follow config: None, and the combined modes, whose configs
    // Validate looks for in combinedConfigs.
    const auto excluded = [&combined](ShootingGalleryCameraMode mode) {
        return mode == ShootingGalleryCameraMode::None ||
               std::find(combined.begin(), combined.end(), mode) != combined.end();
    };
    // Walks the enum's own entries, so a mode added to the enum is demanded here without a change
    // to the loop.
    for (const auto& entry : Runtime::EnumInfoOf<ShootingGalleryCameraMode>().SortedByValue()) {
        const auto mode = static_cast<ShootingGalleryCameraMode>(entry.value);
        if (!excluded(mode) && newConfigs->count(mode) == 0) {
            return false;
        }
    }
    // Having every needed key is not enough: a single extra entry for None or a combined mode
    // fails the map too.
    return std::none_of(newConfigs->begin(), newConfigs->end(),
                        [&excluded](const auto& entry) { return excluded(entry.first); });
}

std::vector<std::string> CameraData::Validate() const {
    std::vector<std::string> problems;
    if (!ValidateConfigs(configs)) {
        problems.emplace_back("configs: needs a config for each of the modes 1 to 16 and none for None or a "
                              "combined mode");
    }
    for (ShootingGalleryCameraMode mode : ShootingGalleryCameraModeExtension::CombinedModes()) {
        const auto found = combinedConfigs.find(mode);
        if (found == combinedConfigs.end() || found->second.size() < 2) {
            problems.push_back("combinedConfigs." + Runtime::EnumName(mode) + ": needs a start and a finish config");
        }
    }
    // Written as "not greater than zero" so that NaN, for which every comparison is false, is
    // reported as well; a test for <= 0 would let it through.
    if (!(grindingShake.duration > 0.0F)) {
        problems.emplace_back("grindingShake.duration: must be positive");
    }
    if (!(grindingShake.amplitude > 0.0F)) {
        problems.emplace_back("grindingShake.amplitude: must be positive");
    }
    if (grindingShake.vibrato <= 0) {
        problems.emplace_back("grindingShake.vibrato: must be positive");
    }
    if (grindingShake.stopFramesDelay < 0) {
        problems.emplace_back("grindingShake.stopFramesDelay: must not be negative");
    }
    return problems;
}

} // namespace Brindle::Data::Camera
