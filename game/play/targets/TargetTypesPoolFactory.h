#pragma once
// TargetTypesPoolFactory: the target kinds a level's row is drawn from.
//
// Create(environment): a bonus environment (BonusKitchen, BonusPirates: BonusLevelSets) draws from every kind of
// its set in ascending numeric order; any other draws from the kinds the player owns, in catalogue order, after
// EnsureUnlockedByDefaultTargets: when the player owns no target kind yet, every kind of the target data's
// targetsUnlockedByDefault is unlocked (in list order, not selected) and the new marks of targets are cleared.
//
// An owned pool can still come out empty (no default kinds in the data, or a shop that refused them): the pool is
// then the data's default kinds, with a warning in the log, so that a level always has something to shoot at. The
// content check makes sure the data lists at least one kind.
//
// Thread: the main thread only.

#include "game/play/targets/ITargetsShop.h"
#include "game/services/EnvironmentType.h"
#include "game/services/TargetType.h"
#include "game/services/TargetTypeSet.h"

#include <map>
#include <memory>
#include <vector>

namespace Brindle::Data::Targets {
class TargetsData;
}

namespace Brindle::ShootingGallery::Targets {

class TargetTypesPoolFactory final {
public:
    TargetTypesPoolFactory(std::shared_ptr<ITargetsShop> shopService,
                           std::shared_ptr<Data::Targets::TargetsData> targetsData);

    static const std::map<Level::EnvironmentType, TargetTypeSet>& BonusLevelSets();

    std::vector<TargetType> Create(Level::EnvironmentType environmentType);
    std::vector<TargetType> GetUnlockedTargetTypes();
    void EnsureUnlockedByDefaultTargets();

private:
    std::shared_ptr<ITargetsShop> shopService;
    std::shared_ptr<Data::Targets::TargetsData> targetsData;
};

} // namespace Brindle::ShootingGallery::Targets
