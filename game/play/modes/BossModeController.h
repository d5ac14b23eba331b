#pragma once
// BossModeController: the mode of boss levels, added by the level controller.
//
// Initialize(bossData): the rack of grindables (the template "Prefabs/Objects/Objects_rack_00") under the level's
// BossAnchors rack place, using as many slots as the level has grindables; the shooting sectors (below); then the
// first grindable is created (ActivateGrindableIfNeeded). Entering the Grinding state for the first grind raises
// BossEvents::FirstGrindStarted (the boss intro panel).
//
// Each GrindFinished parks the grindable: released from the grinding controller, made a child of the next rack slot
// keeping its world pose, and moved there in 0.5 s so that its bottom (GetBottomMeshWorldPosition) lands on the
// slot's origin, turned to the slot's axes; then the next grindable is created, until all are ground. Then each
// grindable in the order ground is made active again and goes into the cannon (RunCannonMotion): the first launch
// ends in BossEvents::TargetFallDownBegan (the boss falls into view; its TargetFallDownEnded raises
// GrindableLoadedInCannon and requests ShootingGallery), later ones in GrindableLoadedInCannon. CannonShot counts the
// launches, TargetDestroyed marks the boss destroyed and ShootFinished loads the next grindable.
//
// Shooting sectors: with n grindables there are n + 1 sectors (one spare for the extra try) in a random order (the
// engine's random generator); launch k aims at the middle of sector order[k]: (order[k] + 0.5) x 360 / (n + 1).
//
// The shooting side (the cannon motion, the slow motion of the killing shot, the win and loss with the level
// finisher, the extra try) joins through RunCannonMotion and the shot events as those parts are built; until the
// cannon motion is there, RunCannonMotion loads the grindable where it stands.
//
// Destroyed, it kills its motions and clears its slow motion.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/play/modes/SlowMotionHelper.h"
#include "game/play/shooting/GrindableInCannonMotion.h"
#include "game/services/BossLevelAssetData.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Brindle::Grinding {
class GrindableRoot;
}

namespace Brindle::Modes::Boss {

class GrindablesRack;

class BossModeController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(BossModeController)

    static constexpr float ParkDuration = 0.5F;

    void Initialize(std::shared_ptr<const Data::Levels::BossLevelAssetData> bossData);

    const std::shared_ptr<const Data::Levels::BossLevelAssetData>& LevelData() const noexcept { return levelData; }
    GrindablesRack* Rack() const { return rack.Get(); }
    float GetLaunchingShootingSectorAngleDeg() const;
    std::int32_t GetCountUnusedGrindables() const;
    std::int32_t GrindingIndex() const noexcept { return grindingIndex; }
    const std::vector<float>& ShootingSectorsAnglesDeg() const noexcept { return shootingSectorsAnglesDeg; }
    std::vector<Grinding::GrindableRoot*> Grindables() const;

    // The sector angles for `count` grindables: count + 1 sector middles in the order of a shuffle.
    static std::vector<float> MakeShootingSectors(std::int32_t count);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ActivateGrindableIfNeeded();
    void LoadGrindableToCannonIfNeeded();
    void GoToShooting();
    // The shooting side's seam: moves the active grindable into the cannon and calls onLoaded at the end.
    void RunCannonMotion(std::function<void()> onLoaded);
    void GrindEvents_OnGrindStarted();
    void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info);
    void BossEvents_OnTargetFallDownEnded();
    void ShootEvents_OnCannonShot();
    void ShootEvents_OnTargetDestroyed(const Services::Events::ShootGrindableHitInfo& info);
    void ShootEvents_OnShootFinished(const Services::Events::ShootFinishEventInfo& info);

    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::unique_ptr<Gx::HelperClasses::SlowMotionHelper> slowMotionHelper;
    std::unique_ptr<ShootingGallery::GrindableInCannonMotion> grindableInCannonMotion;
    std::shared_ptr<const Data::Levels::BossLevelAssetData> levelData;
    Engine::Ref<GrindablesRack> rack;
    std::vector<Engine::Ref<Grinding::GrindableRoot>> grindables;
    std::vector<float> shootingSectorsAnglesDeg;
    std::int32_t grindingIndex = 0;
    std::int32_t nextRackSlotIndex = 0;
    std::int32_t launchingIndex = 0;
    bool isTargetDestroyed = false;
    bool wasExtraTryUsed = false;

    BRINDLE_FIELDS(BossModeController)
};
BRINDLE_TYPE(BossModeController, "Brindle.Modes.Boss", "BossModeController", Bases<Engine::Behaviour>);

} // namespace Brindle::Modes::Boss
