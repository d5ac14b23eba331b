#pragma once
// ShootingGalleryController: the level component (on the level's root, added by the level controller right after
// the grinding controller and before the mode controller) that turns the ground grindable into a shot.
//
// Waking: it takes the active level, the event hub, the shooting-gallery data, adds a CannonPower next to itself,
// makes its CannonRotationProvider and keeps the cannon pitch root's rest rotation. First frame: it builds the
// level's TargetsInfo (through the mode controller's targets factory).
//
// Loading (GrindEvents::GrindableLoadedInCannon, heard while enabled): a new object "CannonShot_" + the
// grindable's name with a CannonShotPhysics is made at the cannon's physics root (local pose reset), the active
// grindable goes under it keeping its world pose and gets a CannonShot, its active shapes become solid, the power
// starts swinging from 1, and ShootEvents::CannonLoaded is raised.
//
// ShootCannon() (the player's tap; one call per load): the grindable's trail shows, the power stops,
// ShootEvents::AimFinished is raised with the frozen power and its zone (so the damage is set before the shot can
// touch anything), and the cannon turns (yaw root to world (0, y, 0), pitch root to local (0, 0, -x), 0.3 s each;
// an empty turn completes at once), then plays its shot animation. At the animation's end the grindable spins about
// its up axis (one turn a second), the shot object moves under this component keeping its world pose, is launched
// at ShootingGalleryData::CannonShootVelocity() and ShootEvents::CannonShot is raised.
//
// Shot finished (ShootEvents::ShootFinished, heard while enabled, before the mode controller hears it): the spin
// stops, the trail hides, the flight stops and the shot wobbles where it stopped, and the cannon is put back at
// rest at once.
//
// It also answers the shot damage's questions about the level (Gx::Services::IShootingLevel), reading the level's
// mode through IShootingMode (IShootingMode.h), and tells the targets the shot loaded last
// (Targets::ITargetShotSource, ITargetShot.h). The shot camera (SetCamera) joins with the camera motions.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/play/targets/ITargetShot.h"
#include "game/services/ILevelService.h"
#include "game/services/IShootingLevel.h"
#include "game/services/ShootingGalleryData.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/SubscriptionSet.h"

#include <memory>

namespace Brindle::ShootingGallery::Targets {
class TargetsInfo;
} // namespace Brindle::ShootingGallery::Targets

namespace Brindle::Level {
class LevelController;
} // namespace Brindle::Level

namespace Brindle::ShootingGallery {

namespace Cannon {
class CannonShotPhysics;
class CannonRotationProvider;
namespace Angle {
class CannonPower;
} // namespace Angle
} // namespace Cannon

class ShootingGalleryController final : public Engine::Behaviour,
                                        public Gx::Services::IShootingLevel,
                                        public Targets::ITargetShotSource {
public:
    BRINDLE_OBJECT(ShootingGalleryController)

    ShootingGalleryController();
    ~ShootingGalleryController() override;

    void ShootCannon();

    Cannon::Angle::CannonPower* CannonPower() const { return cannonPower.Get(); }
    // The level's row (nullptr before the first frame).
    const Targets::TargetsInfo* TargetsInfo() const { return targetsInfo.get(); }
    // The flight of the shot loaded last (nullptr before the first load).
    Cannon::CannonShotPhysics* CannonShotPhysics() const { return cannonShotPhysics.Get(); }

    // IShootingLevel.
    ModeKind Mode() const override;
    float GrindCorrectProgress() const override;
    int TargetsCount() const override;
    const Data::Boss::IBossLevelData* BossLevelData() const override;

    // Targets::ITargetShotSource.
    Engine::GameObject* LoadedShotFlight() const override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KeepPitchRest();
    void LoadCannon();
    Engine::Sequence RotateCannon();
    void PlayShotAnimations();
    void OnShotAnimationEnd();
    void GrindEvents_OnGrindableLoadedInCannon();
    void ShootEvents_OnShootFinished(const Services::Events::ShootFinishEventInfo& info);

    Engine::Ref<Level::LevelController> activeLevel;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Level::ILevelService> levelService;
    std::shared_ptr<const Data::ShootingGallery::ShootingGalleryData> shootingGalleryData;
    std::unique_ptr<Cannon::CannonRotationProvider> cannonRotationProvider;
    Engine::Quaternion startPitchRotation;
    bool pitchRestKept = false;
    Engine::Tween rotationTweener;
    Engine::Ref<Cannon::Angle::CannonPower> cannonPower;
    std::unique_ptr<Targets::TargetsInfo> targetsInfo;
    Engine::Ref<Cannon::CannonShotPhysics> cannonShotPhysics;
    Runtime::SubscriptionSet subscriptions;

    BRINDLE_FIELDS(ShootingGalleryController)
};
BRINDLE_TYPE(ShootingGalleryController, "Brindle.ShootingGallery", "ShootingGalleryController",
             Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery
