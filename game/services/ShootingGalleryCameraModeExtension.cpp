/*
 * Builds two fixed tables of camera modes, each once, and hands out references to them. The second
 * is what the enumeration has left after the first is taken away, so asking for
 * FollowDistantlyModes also builds CombinedModes.
 */
#include "game/services/ShootingGalleryCameraModeExtension.h"

#include <algorithm>
#include <cstdint>

namespace Brindle::Cameras {

const std::vector<ShootingGalleryCameraMode>& ShootingGalleryCameraModeExtension::CombinedModes() {
    static const std::vector<ShootingGalleryCameraMode> modes = [] {
        std::vector<ShootingGalleryCameraMode> list;
        // The loop counts through the numbers from 17 to 31, both included, which gives 15 modes.
        // It needs the enumeration to have no gap in that range, and a mode numbered 32 would stay
        // outside until the upper bound is moved.
        for (std::int32_t value = static_cast<std::int32_t>(ShootingGalleryCameraMode::FollowBackFarBack);
             value <= static_cast<std::int32_t>(ShootingGalleryCameraMode::FollowBackLeftFar); ++value) {
            list.push_back(static_cast<ShootingGalleryCameraMode>(value));
        }
        return list;
    }();
    return modes;
}

const std::vector<ShootingGalleryCameraMode>& ShootingGalleryCameraModeExtension::FollowDistantlyModes() {
    static const std::vector<ShootingGalleryCameraMode> modes = [] {
        std::vector<ShootingGalleryCameraMode> list;
        const auto& combined = CombinedModes();
        // Value 1 comes up twice, as CameraModeMin and FollowBack, and is taken once; value 31
        // drops out as a combined mode under either name.
        for (const auto& entry : Runtime::EnumInfoOf<ShootingGalleryCameraMode>().SortedByValue()) {
            const auto mode = static_cast<ShootingGalleryCameraMode>(entry.value);
            const bool excluded = mode == ShootingGalleryCameraMode::None ||
                                  mode == ShootingGalleryCameraMode::StayNearCannon ||
                                  std::find(combined.begin(), combined.end(), mode) != combined.end();
            // Aliases (CameraModeMin, CameraModeMax) share a value with a mode already taken.
            if (!excluded && std::find(list.begin(), list.end(), mode) == list.end()) {
                list.push_back(mode);
            }
        }
        return list;
    }();
    return modes;
}

} // namespace Brindle::Cameras
