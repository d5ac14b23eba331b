#pragma once
// DefaultModeController: the mode of default and bonus levels (one grindable), added by the level controller.
//
// Initialize(levelType, levelData): the grindable of the level is created through the grinding controller: for a
// Bonus level the record's grindableType, else the player's grindable (the first kind of the grindables data's order
// until the shop's chosen skins are stored; a kind of None also falls back to it).
//
// On GrindFinished the ground grindable is shown off at the level's demo anchor: a move and a turn to the anchor's
// pose in 0.25 s (the default ease, announced by GrindableMovingToDemo(0.25, ease)), GrindableDemoStarted, two whole
// turns about the world up axis (0.4 s InSine, then 0.4 s OutSine), then MoveToCannon. A tap during the show-off
// (a touch that begins and ends in it) cuts it short where it stands and runs MoveToCannon at once; a touch begun
// before the show-off changes nothing. MoveToCannon runs the cannon loading (RunCannonMotion) and, at its end,
// raises GrindableLoadedInCannon, on which the ShootingGallery state is requested.
//
// The level's targets factory (over the shop's targets, the level, the player data and the target assets) is made
// at its first read after Initialize: the shooting-gallery controller reads it through TargetsFactory() in its
// first frame, once the level is the active one, and builds the row.
//
// On TargetDestroyed: when the row has a next target (index + 1) and either the shot's remaining damage is at most
// its health (the shot stops there) or it is the last of the row, the slow motion runs with 0.2 s. Only one slow
// motion runs at a time: a decisive hit heard while one is running changes nothing, so several destroyed targets in
// one flight never stack their slow motions.
//
// On ShootFinished: when the shot's final target is a finish target the confetti shows under the GUI root for 4 s;
// in every case the level finisher runs with 2 s (the Result state follows).
//
// Destroyed, it kills its motions, clears its cannon motion, its slow motion (the time scale returns to 1) and its
// level finisher (a pending finish never completes).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "game/play/LevelFinisher.h"
#include "game/play/modes/SlowMotionHelper.h"
#include "game/play/shooting/GrindableInCannonMotion.h"
#include "game/play/targets/DefaultModeTargetsFactory.h"
#include "game/services/DefaultLevelAssetData.h"
#include "game/services/IShootingService.h"
#include "game/services/LevelType.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <memory>

namespace Brindle::Modes::Default {

class DefaultModeController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(DefaultModeController)

    static constexpr float DemoMoveDuration = 0.25F;
    static constexpr float DemoSpinDuration = 0.4F;
    static constexpr float FinishDelay = 2.0F;

    void Initialize(Level::LevelType levelType, const Data::Levels::DefaultLevelAssetData& levelData);
    // The kind the level grinds: the record's for a bonus level, else the player's.
    static Grinding::GrindableType ChooseGrindable(Level::LevelType levelType,
                                                   const Data::Levels::DefaultLevelAssetData& levelData);
    // The level's targets factory, made at the first read after Initialize (the factory reads the active level,
    // which the level service sets only once the level is built); none before Initialize or for a level that is not
    // the level service's active one.
    ShootingGallery::Targets::DefaultModeTargetsFactory* TargetsFactory() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GoToDemo();
    void MoveToCannon();
    // The shooting side's seam: moves the active grindable into the cannon and calls onLoaded at the end.
    void RunCannonMotion(std::function<void()> onLoaded);
    void SubscribeTouch(bool began, bool subscribe);
    void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info);
    void GrindEvents_OnTouchBegan();
    void GrindEvents_OnTouchEnded();
    void GrindEvents_OnGrindableLoadedInCannon();
    void ShootEvents_OnTargetDestroyed(const Services::Events::ShootGrindableHitInfo& info);
    void ShootEvents_OnShootFinished(const Services::Events::ShootFinishEventInfo& info);

    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Gx::Services::IShootingService> shootingService;
    std::unique_ptr<Gx::HelperClasses::SlowMotionHelper> slowMotionHelper;
    std::unique_ptr<ShootingGallery::GrindableInCannonMotion> grindableInCannonMotion;
    std::unique_ptr<Level::LevelFinisher> levelFinisher;
    mutable std::unique_ptr<ShootingGallery::Targets::DefaultModeTargetsFactory> targetsFactory;
    bool initialized = false;
    bool touchBeganHeard = false;
    bool touchEndedHeard = false;

    BRINDLE_FIELDS(DefaultModeController)
};
BRINDLE_TYPE(DefaultModeController, "Brindle.Modes.Default", "DefaultModeController", Bases<Engine::Behaviour>);

} // namespace Brindle::Modes::Default
