/*
 * Chooses the target kinds a level's row may be drawn from. Bonus environments are looked up in a
 * fixed table and never touch the shop; others first make sure the player owns something, then
 * read the owned kinds back. The default kinds of the target data serve both as first unlocks and
 * as the fallback pool.
 */
#include "game/play/targets/TargetTypesPoolFactory.h"

#include "framework/runtime/CustomDebug.h"
#include "game/services/TargetTypeExtension.h"
#include "game/services/TargetsData.h"

namespace Brindle::ShootingGallery::Targets {

TargetTypesPoolFactory::TargetTypesPoolFactory(std::shared_ptr<ITargetsShop> shopService,
                                               std::shared_ptr<Data::Targets::TargetsData> targetsData)
    : shopService(std::move(shopService)), targetsData(std::move(targetsData)) {}

const std::map<Level::EnvironmentType, TargetTypeSet>& TargetTypesPoolFactory::BonusLevelSets() {
    static const std::map<Level::EnvironmentType, TargetTypeSet> sets{
        {Level::EnvironmentType::BonusKitchen, TargetTypeSet::Kitchen},
        {Level::EnvironmentType::BonusPirates, TargetTypeSet::Pirates}};
    return sets;
}

std::vector<TargetType> TargetTypesPoolFactory::Create(Level::EnvironmentType environmentType) {
    const auto bonus = BonusLevelSets().find(environmentType);
    if (bonus != BonusLevelSets().end()) {
        return TargetTypeExtension::GetTypesBySet(bonus->second);
    }
    EnsureUnlockedByDefaultTargets();
    // Read after the unlocks, since UnlockTarget reports no failure and only the shop's list shows
    // what is owned.
    std::vector<TargetType> pool = GetUnlockedTargetTypes();
    if (pool.empty()) {
        CustomDebug::LogWarning("[TargetTypesPoolFactory] The player owns no target kind; the row is drawn from the "
                                "kinds every player starts with.");
        pool = targetsData->TargetsUnlockedByDefault();
    }
    return pool;
}

std::vector<TargetType> TargetTypesPoolFactory::GetUnlockedTargetTypes() {
    return shopService->GetUnlockedTargets();
}

void TargetTypesPoolFactory::EnsureUnlockedByDefaultTargets() {
    // Owning even one kind skips the whole step, so that player's new marks are left alone.
    if (!shopService->GetUnlockedTargets().empty()) {
        return;
    }
    for (const TargetType type : targetsData->TargetsUnlockedByDefault()) {
        shopService->UnlockTarget(type);
    }
    // Comes after the loop so that the marks of the kinds just unlocked are cleared as well.
    shopService->ResetNewTargets();
}

} // namespace Brindle::ShootingGallery::Targets
