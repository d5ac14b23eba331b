#pragma once
// ShootingGalleryCameraMode: the shot camera modes. The gameplay's cameras give each its motion; the level data
// of the game services names a level's start mode, so the enumeration stands here, below both. CameraModeMin and
// CameraModeMax are other names of the first and the last mode.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::Cameras {

enum class ShootingGalleryCameraMode : std::int32_t {
    None = 0,
    CameraModeMin = 1,
    FollowBack = 1,
    StayNearCannon = 2,
    FollowLeft = 3,
    FollowRight = 4,
    FollowTop = 5,
    FollowRightFar = 6,
    FollowLeftFar = 7,
    FollowRightTop = 8,
    FollowLeftTop = 9,
    FollowBackFar = 10,
    FollowRightFarAngled = 11,
    FollowLeftFarAngled = 12,
    FollowRightAngled = 13,
    FollowLeftAngled = 14,
    FollowRightSideFar = 15,
    FollowLeftSideFar = 16,
    FollowBackFarBack = 17,
    FollowRightSideFarLeftAngled = 18,
    FollowRightFarAngledRightAngled = 19,
    FollowLeftAngledRightAngled = 20,
    FollowRightFarRightAngled = 21,
    FollowLeftFarLeftAngled = 22,
    FollowRightAngledRightFar = 23,
    FollowLeftAngledLeftFar = 24,
    FollowBackFarRight = 25,
    FollowBackFarLeftSideFar = 26,
    FollowRightFarLeftFar = 27,
    FollowLeftFarRightFar = 28,
    FollowLeftFarRightSideFar = 29,
    FollowBackRightTop = 30,
    FollowBackLeftFar = 31,
    CameraModeMax = 31,
};
BRINDLE_ENUM(ShootingGalleryCameraMode, "Brindle.Cameras", "ShootingGalleryCameraMode", None, CameraModeMin, FollowBack,
             StayNearCannon, FollowLeft, FollowRight, FollowTop, FollowRightFar, FollowLeftFar, FollowRightTop,
             FollowLeftTop, FollowBackFar, FollowRightFarAngled, FollowLeftFarAngled, FollowRightAngled,
             FollowLeftAngled, FollowRightSideFar, FollowLeftSideFar, FollowBackFarBack, FollowRightSideFarLeftAngled,
             FollowRightFarAngledRightAngled, FollowLeftAngledRightAngled, FollowRightFarRightAngled,
             FollowLeftFarLeftAngled, FollowRightAngledRightFar, FollowLeftAngledLeftFar, FollowBackFarRight,
             FollowBackFarLeftSideFar, FollowRightFarLeftFar, FollowLeftFarRightFar, FollowLeftFarRightSideFar,
             FollowBackRightTop, FollowBackLeftFar, CameraModeMax);

} // namespace Brindle::Cameras
