#pragma once
// ITargetsShop: what target generation asks of the shop: the target kinds the player owns, unlocking the kinds
// every player starts with, and the record of target kinds unlocked since the last default level's row.
//
// The shop service and its unlock observer stand in the game services; ShopTargets (ShopTargets.h) answers these
// questions through them. Target generation names only this interface, so a test gives it a table of its own.
//
// - GetUnlockedTargets(): the owned target kinds in the shop's catalogue order.
// - UnlockTarget(type): owns the kind without selecting it; ResetNewTargets(): clears the new marks of targets.
// - HasUnlockRecord(): whether the process-wide record of unlocks exists (it is a scene object, so it may have been
//   destroyed); CreateUnlockRecord(name) makes it. RecordedTargetUnlocks(): the target kinds it has recorded, in
//   the order they were unlocked; ClearUnlockRecord() forgets them (and the record's other kinds).
//
// Thread: the main thread only.

#include "game/services/TargetType.h"

#include <string_view>
#include <vector>

namespace Brindle::ShootingGallery::Targets {

class ITargetsShop {
public:
    virtual ~ITargetsShop() = default;

    virtual std::vector<TargetType> GetUnlockedTargets() = 0;
    virtual void UnlockTarget(TargetType type) = 0;
    virtual void ResetNewTargets() = 0;

    virtual bool HasUnlockRecord() = 0;
    virtual void CreateUnlockRecord(std::string_view name) = 0;
    virtual std::vector<TargetType> RecordedTargetUnlocks() = 0;
    virtual void ClearUnlockRecord() = 0;

protected:
    ITargetsShop() = default;
    ITargetsShop(const ITargetsShop&) = default;
    ITargetsShop& operator=(const ITargetsShop&) = default;
};

} // namespace Brindle::ShootingGallery::Targets
