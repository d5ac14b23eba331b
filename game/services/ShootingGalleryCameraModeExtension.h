#pragma once
// ShootingGalleryCameraModeExtension: the two lists of shot camera modes. CombinedModes are the modes that blend
// a start and a finish config (FollowBackFarBack 17 to FollowBackLeftFar 31); FollowDistantlyModes are every other
// distinct mode in ascending order, less None and StayNearCannon (1, 3, 4, ... 16). The follow list is derived from
// the enumeration, so a mode added to it becomes a follow mode unless it is listed as combined. Both are built on
// first use.
//
// Thread: any (constant tables once built).

#include "game/services/ShootingGalleryCameraMode.h"

#include <vector>

namespace Brindle::Cameras {

class ShootingGalleryCameraModeExtension {
public:
    ShootingGalleryCameraModeExtension() = delete;

    static const std::vector<ShootingGalleryCameraMode>& CombinedModes();
    static const std::vector<ShootingGalleryCameraMode>& FollowDistantlyModes();
};

} // namespace Brindle::Cameras
