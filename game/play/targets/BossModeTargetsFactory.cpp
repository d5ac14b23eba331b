/*
 * Builds the target row of a boss level, which is a single boss. The level's record supplies its
 * type, health and reward, the shared gallery data its distance, and PlaceTarget puts it into the
 * level and hands back the TargetDef that CreateTargets then fills in.
 */
#include "game/play/targets/BossModeTargetsFactory.h"

#include "game/play/LevelAnchors.h"
#include "game/play/targets/TargetDef.h"
#include "game/services/BossLevelAssetData.h"
#include "game/services/DataHub.h"
#include "game/services/ShootingGalleryData.h"
#include "game/services/assets/TargetAssetService.h"
#include "runtime/Errors.h"

namespace Brindle::ShootingGallery::Targets {

BossModeTargetsFactory::BossModeTargetsFactory(std::shared_ptr<Gx::Services::Assets::TargetAssetService> targetAssets,
                                               std::shared_ptr<const Data::Levels::BossLevelAssetData> data,
                                               Level::LevelAnchors* anchors)
    : targetAssetService(std::move(targetAssets)), levelData(std::move(data)), levelAnchors(anchors) {}

std::vector<Engine::Ref<TargetDef>> BossModeTargetsFactory::CreateTargets() {
    // Checked here and not in the constructor, so a factory may be built without either and fails
    // only when its row is asked for. The asset service has no such check and must not be null.
    if (levelData == nullptr || !levelAnchors) {
        throw Runtime::InvalidOperationError("The boss level has no record or no LevelAnchors to place its boss at.");
    }
    const TargetType bossType = levelData->GetBossTargetType();
    TargetDef& boss = PlaceTarget(*targetAssetService, *levelAnchors, bossType,
                                  Data::DataHub::Instance().ShootingGallery()->BossTargetDistance());
    boss.Initialize(0, bossType, levelData->GetBossHealth(), levelData->GetMoneyPerBossDestroy(), true, std::nullopt);
    return {Engine::Ref<TargetDef>(&boss)};
}

} // namespace Brindle::ShootingGallery::Targets
