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
// Its waking, its hearing of the events above, its cannon motion and its destruction (motions killed, cannon
// motion, slow motion and level finisher cleared) are the mode controllers' own (ModeController.h). As the
// level's IShootingMode its kind is Default.
//
// Thread: the main thread only.

#include "game/play/modes/ModeController.h"
#include "game/play/targets/DefaultModeTargetsFactory.h"
#include "game/services/DefaultLevelAssetData.h"
#include "game/services/LevelType.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Brindle::Modes::Default {

class DefaultModeController final : public ModeController {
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
    ShootingGallery::Targets::DefaultModeTargetsFactory* TargetsFactory() const override;
    ModeKind Kind() const override { return ModeKind::Default; }

protected:
    void OnDisable() override;
    void HearModeEvents() override;

private:
    void GoToDemo();
    void MoveToCannon();
    void SubscribeTouch(bool began, bool subscribe);
    void GrindEvents_OnGrindFinished(const Services::Events::GrindFinishEventInfo& info) override;
    void GrindEvents_OnTouchBegan();
    void GrindEvents_OnTouchEnded();
    void GrindEvents_OnGrindableLoadedInCannon();
    void ShootEvents_OnTargetDestroyed(const Services::Events::ShootGrindableHitInfo& info) override;
    void ShootEvents_OnShootFinished(const Services::Events::ShootFinishEventInfo& info) override;

    mutable std::unique_ptr<ShootingGallery::Targets::DefaultModeTargetsFactory> targetsFactory;
    bool initialized = false;
    bool touchBeganHeard = false;
    bool touchEndedHeard = false;

    BRINDLE_DERIVED_FIELDS(DefaultModeController, ModeController)
};
BRINDLE_TYPE(DefaultModeController, "Brindle.Modes.Default", "DefaultModeController", Bases<ModeController>);

} // namespace Brindle::Modes::Default
