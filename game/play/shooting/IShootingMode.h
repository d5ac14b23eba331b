#pragma once
// The level's mode as the shooting gallery reads it. The mode controllers stand above the shooting side (they
// drive the level from the grind to the finish and use the gallery); each implements these interfaces on the
// level's root, where the gallery finds them (ShootingLevel.h), so the shooting side names no mode controller.
//
// IShootingMode: every mode controller.
//   - Kind(): which mode the level plays (Default for default and bonus levels, Boss for boss levels).
//   - TargetsFactory(): the factory of the level's row, which the gallery builds on its first frame; nullptr while
//     the mode offers none.
//
// IBossShootingMode: the boss mode controller as well.
//   - BossLevelData(): the boss level's record (nullptr before the mode is initialized).
//   - GetLaunchingShootingSectorAngleDeg(): the angle of the sector the next launch aims at, in degrees;
//     Runtime::ArgumentOutOfRangeError once every sector was used.
//
// Thread: the main thread only.

#include "game/services/IShootingLevel.h"

namespace Brindle::ShootingGallery::Targets {
class ITargetsFactory;
} // namespace Brindle::ShootingGallery::Targets

namespace Brindle::ShootingGallery {

class IShootingMode {
public:
    using ModeKind = Gx::Services::IShootingLevel::ModeKind;

    virtual ~IShootingMode() = default;

    virtual ModeKind Kind() const = 0;
    virtual Targets::ITargetsFactory* TargetsFactory() const = 0;

protected:
    IShootingMode() = default;
    IShootingMode(const IShootingMode&) = default;
    IShootingMode& operator=(const IShootingMode&) = default;
};

class IBossShootingMode {
public:
    virtual ~IBossShootingMode() = default;

    virtual const Data::Boss::IBossLevelData* BossLevelData() const = 0;
    virtual float GetLaunchingShootingSectorAngleDeg() const = 0;

protected:
    IBossShootingMode() = default;
    IBossShootingMode(const IBossShootingMode&) = default;
    IBossShootingMode& operator=(const IBossShootingMode&) = default;
};

} // namespace Brindle::ShootingGallery
