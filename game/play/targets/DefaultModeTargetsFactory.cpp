/*
 * Turns the active level's slots into a placed and initialized row of targets. The constructor
 * reads what it needs from the level and throws when the level cannot supply it, so later calls do
 * not ask the level service again. CreateTargets joins the slots, has GenerateTargetTypes draw one
 * kind per slot, and then places and initializes each target by the same index. The draws share
 * one generator, so adding or reordering one changes the later ones of a seeded run. Generating
 * also changes the shop's unlock record, so a second call does not simply repeat the first.
 */
#include "game/play/targets/DefaultModeTargetsFactory.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomSeed.h"
#include "game/play/LevelAnchors.h"
#include "game/play/LevelController.h"
#include "game/play/targets/TargetDef.h"
#include "game/play/targets/TargetLabel.h"
#include "game/services/DataHub.h"
#include "game/services/DefaultLevelAssetData.h"
#include "game/services/ILevelService.h"
#include "game/services/IPlayerDataService.h"
#include "game/services/ShootingGalleryData.h"
#include "game/services/TargetsData.h"
#include "game/services/assets/TargetAssetService.h"
#include "game/services/helpers/FrameworkRandomImpl.h"
#include "game/services/helpers/ProbabilityCalculator.h"
#include "runtime/Errors.h"
#include "runtime/StringFormat.h"

#include <algorithm>
#include <string>

namespace Brindle::ShootingGallery::Targets {

namespace {

using Data::Levels::DefaultLevelAssetData;
using Data::Targets::TargetsGenerationWeight;
using Data::Targets::TargetsGenerationWeightMode;

// The result refers to the object behind data without keeping it alive, so the constructor copies
// the values it needs. On failure a second cast, to Runtime::Object, serves only to name the
// actual type; null data ends up as "null" because a dynamic_cast of a null pointer gives null.
const DefaultLevelAssetData& DefaultLevelData(const std::shared_ptr<Level::ILevelData>& data) {
    const auto* record = dynamic_cast<const DefaultLevelAssetData*>(data.get());
    if (record == nullptr) {
        const auto* object = dynamic_cast<const Runtime::Object*>(data.get());
        const std::string actual = object != nullptr ? std::string(object->GetType().FullName()) : "null";
        throw Runtime::InvalidCastError("Unable to cast object of type '" + actual + "' to type '" +
                                        std::string(Runtime::TypeOf<DefaultLevelAssetData>().FullName()) + "'.");
    }
    return *record;
}

} // namespace

// Members are initialized in the order the header declares them, and this list depends on it:
// random reads the member playerDataService, as the parameter has been moved from by then,
// weightsRandom wraps random, and targetTypesPoolFactory takes targetsData. Reordering those
// declarations could read a member before it is set.
DefaultModeTargetsFactory::DefaultModeTargetsFactory(
    const std::shared_ptr<ITargetsShop>& shop, const std::shared_ptr<Level::ILevelService>& levelService,
    std::shared_ptr<Gx::Services::IPlayerDataService> playerData,
    std::shared_ptr<Gx::Services::Assets::TargetAssetService> targetAssets,
    std::shared_ptr<Engine::RandomGenerator> source)
    : shopService(shop), playerDataService(std::move(playerData)), targetAssetService(std::move(targetAssets)),
      shootingGalleryData(Data::DataHub::Instance().ShootingGallery()),
      targetsData(Data::DataHub::Instance().Targets()),
      random(source != nullptr ? std::move(source)
                               : std::make_shared<Engine::RandomGenerator>(static_cast<int>(
                                     Engine::StageSeed("level targets", playerDataService->CurrentLevel())))),
      weightsRandom(std::make_shared<Gx::HelperClasses::ProbabilityCalc::FrameworkRandomImpl>(random)),
      targetTypesPoolFactory(shop, targetsData) {
    Level::ILevelController* active = levelService->ActiveLevel();
    if (active == nullptr || active->GetLevelInfo() == nullptr) {
        throw Runtime::InvalidOperationError("There is no active level to make targets for.");
    }
    const DefaultLevelAssetData& levelData = DefaultLevelData(active->GetLevelInfo()->LevelData());
    targetInfos = levelData.Targets();
    finishTargetInfos = levelData.FinishTargets();
    rewardPerTarget = levelData.TargetMoneyReward();
    environmentType = levelData.GetEnvironmentType();
    levelType = active->GetLevelInfo()->LevelType();
    auto* controller = dynamic_cast<Level::LevelController*>(active);
    // An active level of another controller class yields no anchors and fails the check below,
    // just like a level without them.
    levelAnchors = controller != nullptr ? Level::LevelControllerExtension::GetAnchors(*controller) : nullptr;
    if (!levelAnchors) {
        throw Runtime::InvalidOperationError("The active level has no LevelAnchors to place targets at.");
    }
}

DefaultModeTargetsFactory::~DefaultModeTargetsFactory() = default;

std::vector<TargetType> DefaultModeTargetsFactory::GenerateTargetTypes(const std::vector<TargetType>& pool,
                                                                       std::int32_t count) {
    // Without a kind to draw or a place to fill, the first draw's bound would be negative.
    if (pool.empty()) {
        throw Runtime::InvalidOperationError("The pool of target kinds is empty.");
    }
    if (count <= 0) {
        throw Runtime::InvalidOperationError("A row needs at least one target.");
    }
    std::vector<TargetType> chain;
    chain.reserve(static_cast<std::size_t>(count));
    chain.push_back(pool[static_cast<std::size_t>(random->Next(static_cast<int>(pool.size()) - 1))]);

    const Data::Targets::TargetsGenerationWeightsTable& table = targetsData->WeightsTable();
    // One buffer serves every step of the chain; the loop below overwrites each entry, so no
    // weight carries over from the previous source.
    std::vector<float> weights(pool.size());
    while (static_cast<std::int32_t>(chain.size()) < count) {
        const TargetType source = chain.back();
        // Relative cells need the whole absolute sum before the first weight is set. If the
        // absolute cells add up to 40, a relative cell of 25 weighs 40 * 25 / 100 = 10. That comes
        // on top of the 40, so as the only relative cell its chance is 10 in 50, not 25 percent.
        const float absoluteSum = table.GetPoolAbsoluteWeightsSum(source, pool);
        for (std::size_t i = 0; i < pool.size(); ++i) {
            const TargetsGenerationWeight cell = table.GetTransitionWeight(source, pool[i]);
            switch (cell.mode) {
            case TargetsGenerationWeightMode::Absolute:
                weights[i] = cell.value;
                break;
            case TargetsGenerationWeightMode::RelativePercent:
                weights[i] = absoluteSum * cell.value / 100.0F;
                break;
            default:
                throw Runtime::InvalidOperationError("");
            }
        }
        const std::int32_t choice =
            Gx::HelperClasses::ProbabilityCalc::ProbabilityCalculator::GetChoiceIndexWithWeights(weightsRandom,
                                                                                                 weights);
        chain.push_back(choice >= 0 ? pool[static_cast<std::size_t>(choice)] : source);
    }

    // This comes before the unlock step so that the search there sees the final last entry. If the
    // chain is A, B, C and C is the new unlock, the key box overwrites C, the search no longer
    // finds it, and C goes to index 0 or 1, which leaves the key box in place.
    if (playerDataService->KeyEarnLatestLevel() != playerDataService->CurrentLevel()) {
        chain.back() = TargetType::Surprise_KeyBox;
    }

    if (!shopService->HasUnlockRecord()) {
        shopService->CreateUnlockRecord("DefaultModeTargetsFactory");
    } else if (levelType == Level::LevelType::Default) {
        // Other level types leave the record as it is, so its unlocks wait for the next default
        // level.
        const std::vector<TargetType> unlocked = shopService->RecordedTargetUnlocks();
        if (!unlocked.empty()) {
            const TargetType earliest = unlocked.front();
            if (std::find(chain.begin(), chain.end(), earliest) == chain.end()) {
                chain[static_cast<std::size_t>(random->Next(count - 1))] = earliest;
            }
            shopService->ClearUnlockRecord();
        }
    }
    return chain;
}

std::vector<Engine::Ref<TargetDef>> DefaultModeTargetsFactory::CreateTargets() {
    std::vector<Data::Levels::TargetInfo> slots = targetInfos;
    slots.insert(slots.end(), finishTargetInfos.begin(), finishTargetInfos.end());
    const auto count = static_cast<std::int32_t>(slots.size());
    const std::vector<TargetType> kinds = GenerateTargetTypes(targetTypesPoolFactory.Create(environmentType), count);
    // Finish slots were appended last, so one index separates the two groups. With 10 targets and
    // 2 finish targets, count is 12 and finishFrom is 10, which flags indices 10 and 11.
    const auto finishFrom = count - static_cast<std::int32_t>(finishTargetInfos.size());

    std::vector<Engine::Ref<TargetDef>> row;
    row.reserve(slots.size());
    std::string logged =
        "[DefaultModeTargetsFactory] The row of level " + std::to_string(playerDataService->CurrentLevel()) + ":";
    for (std::int32_t i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const float distance = static_cast<float>(i + 1) * shootingGalleryData->DistanceBetweenTargets();
        TargetDef& target = PlaceTarget(*targetAssetService, *levelAnchors, kinds[slot], distance);
        logged += Runtime::Format(i == 0 ? " {0} at {1}" : ", {0} at {1}", Runtime::EnumName(kinds[slot]), distance);
        // The division is reached only with a count of at least 1, because GenerateTargetTypes
        // throws for an empty row. In a row of 4 with a reward of 5, the target at index 2 gets
        // health 0.25 and money 15.
        target.Initialize(i, kinds[slot], 1.0F / static_cast<float>(count), (i + 1) * rewardPerTarget, i >= finishFrom,
                          slots[slot].levelColor);
        row.emplace_back(&target);
        if (auto* label = target.GetComponentInChildren<TargetLabel>(true)) {
            label->SetText(Runtime::Format("{0} ft", static_cast<float>(i + 1) *
                                                         shootingGalleryData->DistanceBetweenTargetsVisual()));
        }
    }
    // The row's kinds and places, so that a run's log shows which row it played.
    Engine::Debug::Log(logged + ".");
    return row;
}

} // namespace Brindle::ShootingGallery::Targets
