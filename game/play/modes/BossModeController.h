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
// Initialize also makes the level's targets factory (the boss over the target assets, the record and the level's
// anchors), which the shooting-gallery controller reads through TargetsFactory() to build the row.
//
// The end of the level, decided when a shot finishes: when a shot destroyed the boss, the level is won (confetti,
// BossEvents::LevelWon, the level finisher after 2 s). With grindables left the next one is launched. With none
// left and the boss standing: when the rewarded placement "boss_extra_try" is offered (its show state not None) and
// the extra try was not used, BossEvents::ExtraTryRequested is raised once and the answer waited for; else the
// level is lost (BossEvents::LevelLost, the finisher after 2 s when the extra try was used, else 1 s). The level
// ends once: a shot finishing after the end changes nothing.
//
// The answer (BossEvents::ExtraTryResponse) counts only while the offer stands, and only the first one:
// Skipped loses; Approved makes the record's extra grindable, parks it on the rack's first used slot when ground
// and requests the Grinding state (which keeps a boss level built); None changes nothing and the offer stands.
//
// Slow motion: on TargetApproaching, when the boss's health (the target of index 0) is at most the shot's remaining
// damage, the slow motion runs for the flight left to the boss (the distance over the shot's speed). One runs at a
// time.
//
// Shooting sectors: with n grindables there are n + 1 sectors (one spare for the extra try) in a random order (the
// engine's random generator); launch k aims at the middle of sector order[k]: (order[k] + 0.5) x 360 / (n + 1).
//
// Its waking, its hearing of GrindFinished, TargetDestroyed and ShootFinished, its cannon motion and its
// destruction (motions killed, cannon motion, slow motion and level finisher cleared) are the mode controllers'
// own (ModeController.h). As the level's IShootingMode its kind is Boss, and it is the level's IBossShootingMode
// (the record and the launch's sector angle).
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "game/play/modes/ModeController.h"
#include "game/play/shooting/IShootingMode.h"
#include "game/play/targets/BossModeTargetsFactory.h"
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

class BossModeController final : public ModeController, public ShootingGallery::IBossShootingMode {
public:
    BRINDLE_OBJECT(BossModeController)

    static constexpr float ParkDuration = 0.5F;
    static constexpr float WinDelay = 2.0F;
    static constexpr float LossDelay = 1.0F;
    static constexpr float LossAfterExtraTryDelay = 2.0F;
    static constexpr const char* ExtraTryPlacement = "boss_extra_try";

    void Initialize(std::shared_ptr<const Data::Levels::BossLevelAssetData> bossData);

    const std::shared_ptr<const Data::Levels::BossLevelAssetData>& LevelData() const noexcept { return levelData; }
    GrindablesRack* Rack() const { return rack.Get(); }
    // The level's targets factory (none before Initialize).
    ShootingGallery::Targets::BossModeTargetsFactory* TargetsFactory() const override { return targetsFactory.get(); }
    ModeKind Kind() const override { return ModeKind::Boss; }
    const Data::Boss::IBossLevelData* BossLevelData() const override { return levelData.get(); }
    bool WasExtraTryUsed() const noexcept { return wasExtraTryUsed; }
    float GetLaunchingShootingSectorAngleDeg() const override;
    std::int32_t GetCountUnusedGrindables() const;
    std::int32_t GrindingIndex() const noexcept { return grindingIndex; }
    const std::vector<float>& ShootingSectorsAnglesDeg() const noexcept { return shootingSectorsAnglesDeg; }
    std::vector<Grinding::GrindableRoot*> Grindables() const;

    // The sector angles for `count` grindables: count + 1 sector middles in the order of a shuffle.
    static std::vector<float> MakeShootingSectors(std::int32_t count);

protected:
    void HearModeEvents() override;

private:
    void ActivateGrindableIfNeeded();
    void LoadGrindableToCannonIfNeeded();
    void GoToShooting();
    void OfferExtraTryOrLose();
    void WinLevel();
    void LoseLevel();
    void GrindEvents_OnGrindStarted();
    void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info) override;
    void BossEvents_OnTargetFallDownEnded();
    void ShootEvents_OnCannonShot();
    void ShootEvents_OnTargetDestroyed(const Services::Events::ShootGrindableHitInfo& info) override;
    void ShootEvents_OnShootFinished(const Services::Events::ShootFinishEventInfo& info) override;
    void ShootEvents_OnTargetApproaching(const Services::Events::TargetApproachingInfo& info);
    void BossEvents_OnExtraTryResponse(const Services::Events::BossExtraTryResult& result);

    std::unique_ptr<ShootingGallery::Targets::BossModeTargetsFactory> targetsFactory;
    std::shared_ptr<const Data::Levels::BossLevelAssetData> levelData;
    Engine::Ref<GrindablesRack> rack;
    std::vector<Engine::Ref<Grinding::GrindableRoot>> grindables;
    std::vector<float> shootingSectorsAnglesDeg;
    std::int32_t grindingIndex = 0;
    std::int32_t nextRackSlotIndex = 0;
    std::int32_t launchingIndex = 0;
    bool isTargetDestroyed = false;
    bool wasExtraTryUsed = false;
    bool isExtraTryOffered = false;
    bool isLevelEnded = false;

    BRINDLE_DERIVED_FIELDS(BossModeController, ModeController)
};
BRINDLE_TYPE(BossModeController, "Brindle.Modes.Boss", "BossModeController", Bases<ModeController>);

} // namespace Brindle::Modes::Boss
