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
// The shooting side (the grindable's motion into the cannon, the targets factory, the slow motion of the last hits,
// the confetti and the level finisher after the shot) joins through RunCannonMotion and the shot events as those
// parts are built; until the cannon motion is there, RunCannonMotion loads the grindable at once.
//
// Destroyed, it kills its motions and clears its slow motion (the time scale returns to 1).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "game/play/modes/SlowMotionHelper.h"
#include "game/play/shooting/GrindableInCannonMotion.h"
#include "game/services/DefaultLevelAssetData.h"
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

    void Initialize(Level::LevelType levelType, const Data::Levels::DefaultLevelAssetData& levelData);
    // The kind the level grinds: the record's for a bonus level, else the player's.
    static Grinding::GrindableType ChooseGrindable(Level::LevelType levelType,
                                                   const Data::Levels::DefaultLevelAssetData& levelData);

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

    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::unique_ptr<Gx::HelperClasses::SlowMotionHelper> slowMotionHelper;
    std::unique_ptr<ShootingGallery::GrindableInCannonMotion> grindableInCannonMotion;
    bool touchBeganHeard = false;
    bool touchEndedHeard = false;

    BRINDLE_FIELDS(DefaultModeController)
};
BRINDLE_TYPE(DefaultModeController, "Brindle.Modes.Default", "DefaultModeController", Bases<Engine::Behaviour>);

} // namespace Brindle::Modes::Default
