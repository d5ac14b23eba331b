#pragma once
// IShootingLevel: what the shot damage reads of the active level at the moment the player fires. The gameplay
// room answers it (the level's shooting-gallery controller, a component on the level's root object, implements
// it), since this room cannot name the mode controllers, the grindable or the targets.
//
// Mode(): which mode controller the level carries (None when it carries neither). GrindCorrectProgress(): the
// correct progress of the active grindable's grind (0 .. 1 for a good grind; below 0 when the wrong part was cut
// too). TargetsCount(): the number of targets in the level's row. BossLevelData(): the boss level's record
// (nullptr outside boss levels).
//
// Thread: the main thread only.

#include "game/services/IBossLevelData.h"

namespace Gx::Services {

class IShootingLevel {
public:
    enum class ModeKind { None = 0, Default = 1, Boss = 2 };

    virtual ~IShootingLevel() = default;

    virtual ModeKind Mode() const = 0;
    virtual float GrindCorrectProgress() const = 0;
    virtual int TargetsCount() const = 0;
    virtual const Brindle::Data::Boss::IBossLevelData* BossLevelData() const = 0;

protected:
    IShootingLevel() = default;
    IShootingLevel(const IShootingLevel&) = default;
    IShootingLevel& operator=(const IShootingLevel&) = default;
};

} // namespace Gx::Services
