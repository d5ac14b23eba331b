#pragma once
// BossModeTargetsFactory: the row of a boss level: one boss, the record's bossTargetType, under the level's target
// root at local (0, 0, bossTargetDistance), with a TargetDef of index 0, the record's bossHealth, money
// moneyPerBossDestroy, the finish flag set and no level colour. No label is set.
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "game/play/targets/ITargetsFactory.h"

#include <memory>
#include <vector>

namespace Brindle::Level {
class LevelAnchors;
}

namespace Brindle::Data::Levels {
class BossLevelAssetData;
}

namespace Gx::Services::Assets {
class TargetAssetService;
}

namespace Brindle::ShootingGallery::Targets {

class BossModeTargetsFactory final : public ITargetsFactory {
public:
    BossModeTargetsFactory(std::shared_ptr<Gx::Services::Assets::TargetAssetService> targetAssetService,
                           std::shared_ptr<const Data::Levels::BossLevelAssetData> levelData,
                           Level::LevelAnchors* levelAnchors);

    std::vector<Engine::Ref<TargetDef>> CreateTargets() override;

private:
    std::shared_ptr<Gx::Services::Assets::TargetAssetService> targetAssetService;
    std::shared_ptr<const Data::Levels::BossLevelAssetData> levelData;
    Engine::Ref<Level::LevelAnchors> levelAnchors;
};

} // namespace Brindle::ShootingGallery::Targets
