#pragma once
// DefaultModeTargetsFactory: the row of a default or bonus level: a chain of target kinds drawn from the level's
// pool (TargetTypesPoolFactory) with the weights table of the target data, one target per slot of the level data,
// standing along the level's target root.
//
// GenerateTargetTypes(pool, count), every draw from the factory's one generator:
//   1. the first kind is the pool entry at a uniform index in [0, pool size - 1) (so the pool's last kind never
//      opens a row; a pool of one gives it);
//   2. each next kind follows the last with the weighted choice over the pool: an Absolute cell weighs its value,
//      a RelativePercent cell p weighs p / 100 of the source row's absolute sum over the pool, a None cell fails
//      with Runtime::InvalidOperationError; when every weight is 0 (or the draw is 0) the last kind repeats;
//   3. until keys were earned in the current level (KeyEarnLatestLevel differs from CurrentLevel) the last entry
//      becomes the key box;
//   4. a target kind unlocked since the last default level's row replaces the entry at a uniform index in
//      [0, count - 1) unless the chain has it already; default levels only, and the record is then cleared. The
//      first generation of the run only creates the record.
//   An empty pool, or a count of 0 or less, gives Runtime::InvalidOperationError instead of a negative draw bound.
//
// CreateTargets(): slots = the data's targets then its finish targets (N of them); target i is the template of
// kind i under the target root at local (0, 0, (i + 1) x distanceBetweenTargets) with a TargetDef of index i,
// health 1 / N, money (i + 1) x targetMoneyReward, finish flag for the last finish slots, the slot's level colour,
// and its label (if any) reads "{0} ft" of (i + 1) x distanceBetweenTargetsVisual in its shortest form. The row is
// logged with each kind's distance: "[DefaultModeTargetsFactory] The row of level 3: Kitchen_Cake at 2, ...,
// Surprise_KeyBox at 24."
//
// The constructor reads the active level: its data must be a DefaultLevelAssetData (else Runtime::InvalidCastError)
// and its scene must carry LevelAnchors (else Runtime::InvalidOperationError). Without a generator the factory
// makes its own, seeded with the stage seed of the current level's targets (Engine::StageSeed("level targets",
// level)): in a seeded run every build of a level deals it the same row, in a player's run the seed is the clock's.
//
// Thread: the main thread only.

#include "engine/core/RandomGenerator.h"
#include "engine/core/Ref.h"
#include "game/play/targets/ITargetsFactory.h"
#include "game/play/targets/ITargetsShop.h"
#include "game/play/targets/TargetTypesPoolFactory.h"
#include "game/services/EnvironmentType.h"
#include "game/services/LevelType.h"
#include "game/services/TargetInfo.h"
#include "game/services/TargetType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Brindle::Level {
class ILevelService;
class LevelAnchors;
} // namespace Brindle::Level

namespace Gx::Services {
class IPlayerDataService;
}

namespace Gx::Services::Assets {
class TargetAssetService;
}

namespace Gx::HelperClasses::ProbabilityCalc {
class FrameworkRandomImpl;
}

namespace Brindle::Data::Targets {
class TargetsData;
}

namespace Brindle::Data::ShootingGallery {
class ShootingGalleryData;
}

namespace Brindle::ShootingGallery::Targets {

class DefaultModeTargetsFactory final : public ITargetsFactory {
public:
    DefaultModeTargetsFactory(const std::shared_ptr<ITargetsShop>& shopService,
                              const std::shared_ptr<Level::ILevelService>& levelService,
                              std::shared_ptr<Gx::Services::IPlayerDataService> playerDataService,
                              std::shared_ptr<Gx::Services::Assets::TargetAssetService> targetAssetService,
                              std::shared_ptr<Engine::RandomGenerator> random = nullptr);
    ~DefaultModeTargetsFactory() override;
    DefaultModeTargetsFactory(const DefaultModeTargetsFactory&) = delete;
    DefaultModeTargetsFactory& operator=(const DefaultModeTargetsFactory&) = delete;

    std::vector<Engine::Ref<TargetDef>> CreateTargets() override;
    std::vector<TargetType> GenerateTargetTypes(const std::vector<TargetType>& pool, std::int32_t count);

private:
    std::shared_ptr<ITargetsShop> shopService;
    std::shared_ptr<Gx::Services::IPlayerDataService> playerDataService;
    std::shared_ptr<Gx::Services::Assets::TargetAssetService> targetAssetService;
    std::vector<Data::Levels::TargetInfo> targetInfos;
    std::vector<Data::Levels::TargetInfo> finishTargetInfos;
    std::int32_t rewardPerTarget = 0;
    Engine::Ref<Level::LevelAnchors> levelAnchors;
    Level::EnvironmentType environmentType = Level::EnvironmentType::None;
    Level::LevelType levelType = Level::LevelType::None;
    std::shared_ptr<Data::ShootingGallery::ShootingGalleryData> shootingGalleryData;
    std::shared_ptr<Data::Targets::TargetsData> targetsData;
    std::shared_ptr<Engine::RandomGenerator> random;
    std::shared_ptr<Gx::HelperClasses::ProbabilityCalc::FrameworkRandomImpl> weightsRandom;
    TargetTypesPoolFactory targetTypesPoolFactory;
};

} // namespace Brindle::ShootingGallery::Targets
