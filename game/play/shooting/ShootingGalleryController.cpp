/*
 * Runs one shot from loaded cannon to finish, as a chain of events and callbacks. The loaded event
 * makes the shot object and starts the power; ShootCannon() freezes the power and turns the
 * cannon; the end of the turn starts the shot animation, and the end of that launches the shot.
 * The finish event then stops everything and resets the cannon. The steps share cannonShotPhysics
 * and cannonPower, so a load has to come before ShootCannon().
 */
#include "game/play/shooting/ShootingGalleryController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/util/EngineObjectExtension.h"
#include "game/play/LevelAnchors.h"
#include "game/play/LevelController.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/progress/GrindProgress.h"
#include "game/play/shooting/CannonAnimation.h"
#include "game/play/shooting/CannonPower.h"
#include "game/play/shooting/CannonRotationProvider.h"
#include "game/play/shooting/CannonShot.h"
#include "game/play/shooting/CannonShotPhysics.h"
#include "game/play/shooting/IShootingMode.h"
#include "game/play/shooting/ShootingLevel.h"
#include "game/play/targets/TargetsInfo.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"

BRINDLE_COMPONENT(Brindle::ShootingGallery::ShootingGalleryController);

namespace Brindle::ShootingGallery {

namespace {

using Services::Events::GameEvent;
using Services::Events::ShootFinishEventInfo;

constexpr float kTurnSeconds = 0.3F;
constexpr float kSpinSeconds = 1.0F;

} // namespace

// Constructor and destructor are defined here because the header only forward-declares the types
// held by unique_ptr, and deleting them needs their full definitions.
ShootingGalleryController::ShootingGalleryController() = default;
ShootingGalleryController::~ShootingGalleryController() = default;

void ShootingGalleryController::Awake() {
    auto& hub = Gx::Services::ServicesHub::Instance();
    levelService = hub.LevelService();
    gameEventService = hub.GameEventService();
    // The controller sits on the level's root, so the level it plays is the one there (the level service's active
    // level when it is built by the service).
    activeLevel = GetComponent<Level::LevelController>();
    if (!activeLevel) {
        activeLevel = &ShootingLevel::ActiveLevel(*levelService);
    }
    shootingGalleryData = Data::DataHub::Instance().ShootingGallery();
    // The power component must exist before the rotation provider, which is given a reference to
    // it.
    cannonPower = gameObject()->AddComponent<Cannon::Angle::CannonPower>();
    cannonRotationProvider =
        std::make_unique<Cannon::CannonRotationProvider>(levelService, shootingGalleryData, *cannonPower);
    KeepPitchRest();
}

// The cannon's rest pitch, kept once the level's holder has built the cannon: at waking, or at the first load when
// the level woke before its cannon (a level built under an inactive parent wakes its root first).
void ShootingGalleryController::KeepPitchRest() {
    // Only the first reading is kept, so a pitch read later, with the cannon turned, cannot
    // replace the rest pose.
    if (pitchRestKept) {
        return;
    }
    const Level::LevelAnchors* anchors = Level::LevelControllerExtension::GetAnchors(*activeLevel);
    if (anchors != nullptr && anchors->CannonSkinController() != nullptr &&
        anchors->CannonSkinController()->Cannon() != nullptr) {
        startPitchRotation = anchors->CannonRotatePitchRoot()->localRotation();
        pitchRestKept = true;
    }
}

// After the warning targetsInfo stays null and TargetsCount() answers 0. A level whose mode is
// None gets no warning, and its TargetsInfo is made from two null factories.
void ShootingGalleryController::Start() {
    const ShootingLevel::Factories factories = ShootingLevel::TargetsFactories(*activeLevel);
    if (factories.defaultMode == nullptr && factories.bossMode == nullptr &&
        ShootingLevel::GetMode(*activeLevel) != ModeKind::None) {
        // The level's mode controller makes no targets factory: the level plays without a row.
        Engine::Debug::LogWarning("[ShootingGalleryController] The level's mode controller offers no targets factory; "
                                  "the level has no targets.");
        return;
    }
    targetsInfo = std::make_unique<Targets::TargetsInfo>(factories.defaultMode, factories.bossMode);
}

void ShootingGalleryController::OnEnable() {
    subscriptions.Add(gameEventService->GetGrindEvents().GrindableLoadedInCannon,
                      GameEvent<>::Handler(this, &ShootingGalleryController::GrindEvents_OnGrindableLoadedInCannon));
    subscriptions.Add(
        gameEventService->GetShootEvents().ShootFinished,
        GameEvent<const ShootFinishEventInfo&>::Handler(this, &ShootingGalleryController::ShootEvents_OnShootFinished));
}

void ShootingGalleryController::OnDisable() {
    subscriptions.Clear();
}

void ShootingGalleryController::OnDestroy() {
    // This kills the cannon's turn, which has this object as its id. The spin is given no id, so
    // it is ended through its own handle.
    Engine::Tweens::Kill(this);
    rotationTweener.Kill();
}

void ShootingGalleryController::GrindEvents_OnGrindableLoadedInCannon() {
    LoadCannon();
}

void ShootingGalleryController::LoadCannon() {
    // Last chance to read the rest pitch before ShootCannon() turns the cannon.
    KeepPitchRest();
    Grinding::GrindableRoot& grindable = ShootingLevel::ActiveGrindable(*activeLevel);
    Engine::GameObject* shot = Engine::GameObject::Create("CannonShot_" + grindable.gameObject()->name());
    cannonShotPhysics = shot->AddComponent<Cannon::CannonShotPhysics>();
    shot->transform()->SetParent(Level::LevelControllerExtension::GetAnchors(*activeLevel)->CannonPhysicsRoot(), true);
    // The shot object takes its final pose before the grindable goes under it; resetting it
    // afterwards would drag the grindable out of the muzzle.
    EngineObjectExtension::LocalReset(shot->transform(), 0.0F);
    // The grindable already sits in the muzzle: it keeps its pose and now moves with the shot.
    grindable.transform()->SetParent(shot->transform(), true);
    grindable.gameObject()->AddComponent<Cannon::CannonShot>();
    for (Engine::Collider* shape : grindable.GetComponentsInChildren<Engine::Collider>(false)) {
        shape->SetIsTrigger(false);
    }
    cannonPower->SetPower(1.0F);
    cannonPower->SetPowerTo(0.0F);
    gameEventService->GetShootEvents().LoadCannon();
}

void ShootingGalleryController::ShootCannon() {
    ShootingLevel::ActiveGrindable(*activeLevel).SetTrailActive(true);
    // The power is stopped before the turn is worked out and before it is read below, so the aim
    // event carries the value the player stopped at.
    cannonPower->Stop();
    const Engine::Ref<ShootingGalleryController> self(this);
    // The callback tests the reference first, so a turn that ends after this component is gone
    // does nothing.
    RotateCannon().OnComplete([self] {
        if (self) {
            self->PlayShotAnimations();
        }
    });
    const float power = cannonPower->Power();
    // Raised within this call, not when the turn completes.
    gameEventService->GetShootEvents().FinishAim({power, shootingGalleryData->GetAimZone(power)});
}

Engine::Sequence ShootingGalleryController::RotateCannon() {
    const Engine::Vector3 eulers = cannonRotationProvider->GetShotEulers();
    const Level::LevelAnchors* anchors = Level::LevelControllerExtension::GetAnchors(*activeLevel);
    Engine::Transform* yaw = anchors->CannonRotateYawRoot();
    Engine::Transform* pitch = anchors->CannonRotatePitchRoot();
    Engine::Sequence turn = Engine::Tweens::CreateSequence();
    turn.SetId(this);
    const Engine::Quaternion toYaw = Engine::Quaternion::Euler(0.0F, eulers.y, 0.0F);
    // Measures the yaw still to turn, in world space. At 10 degrees with a target of 30 the
    // difference is 20 and a tween is added; already at 30 it is 0 and the yaw step is left out.
    if ((toYaw * Engine::Quaternion::Inverse(yaw->rotation())).eulerAngles().y != 0.0F) {
        turn.Append(Engine::Tweens::Rotate(yaw, Engine::Vector3(0.0F, eulers.y, 0.0F), kTurnSeconds));
    }
    if (eulers.x != 0.0F) {
        // Joined, so pitch turns together with yaw, or alone when yaw was left out. The pitch root
        // tilts about its local z with the sign reversed: an x of 12 becomes (0, 0, -12).
        turn.Join(Engine::Tweens::RotateLocal(pitch, Engine::Vector3(0.0F, 0.0F, -eulers.x), kTurnSeconds));
    }
    return turn;
}

void ShootingGalleryController::PlayShotAnimations() {
    const Engine::Ref<ShootingGalleryController> self(this);
    Level::LevelControllerExtension::GetAnchors(*activeLevel)->CannonAnimation()->PlayShotAnimations([self] {
        if (self) {
            self->OnShotAnimationEnd();
        }
    });
}

void ShootingGalleryController::OnShotAnimationEnd() {
    Grinding::GrindableRoot& grindable = ShootingLevel::ActiveGrindable(*activeLevel);
    // Each loop is a full 360 degrees, so restarting shows no jump. It repeats without end until
    // the shot finishes or this component is destroyed.
    rotationTweener =
        Engine::Tweens::RotateBy(grindable.transform(), {0.0F, 360.0F, 0.0F}, kSpinSeconds, Engine::Space::Self)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Restart);
    Engine::Transform* shot = cannonShotPhysics->transform();
    // Once off the cannon's physics root, the shot is no longer carried by it, so putting the
    // cannon back at rest leaves the shot in place. Keeping the world pose can alter the local
    // scale, which is therefore set to one before the launch.
    shot->SetParent(transform(), true);
    shot->SetLocalScale(Engine::Vector3::one);
    cannonShotPhysics->Shoot(shootingGalleryData->CannonShootVelocity());
    gameEventService->GetShootEvents().ShootCannon();
}

void ShootingGalleryController::ShootEvents_OnShootFinished(const ShootFinishEventInfo& /*info*/) {
    rotationTweener.Kill();
    ShootingLevel::ActiveGrindable(*activeLevel).SetTrailActive(false);
    // A finish event can arrive with no shot loaded, so the flight is checked first. It is stopped
    // before the wobble starts.
    if (cannonShotPhysics) {
        cannonShotPhysics->Stop();
        cannonShotPhysics->Shake();
    }
    const Level::LevelAnchors* anchors = Level::LevelControllerExtension::GetAnchors(*activeLevel);
    // Yaw rests at local identity, while pitch returns to the rotation kept by KeepPitchRest().
    // Both are set directly, without a tween.
    anchors->CannonRotateYawRoot()->SetLocalRotation(Engine::Quaternion::identity);
    anchors->CannonRotatePitchRoot()->SetLocalRotation(startPitchRotation);
}

Gx::Services::IShootingLevel::ModeKind ShootingGalleryController::Mode() const {
    // Answers None as long as no level has been taken, as before Awake().
    return activeLevel ? ShootingLevel::GetMode(*activeLevel) : ModeKind::None;
}

// Throws when the level has no active grindable; a grindable without progress counts as 0.
float ShootingGalleryController::GrindCorrectProgress() const {
    const auto* progress = Grinding::GrindableRootExtension::GetProgress(ShootingLevel::ActiveGrindable(*activeLevel));
    return progress != nullptr ? progress->CorrectProgress() : 0.0F;
}

int ShootingGalleryController::TargetsCount() const {
    return targetsInfo != nullptr ? static_cast<int>(targetsInfo->Targets().size()) : 0;
}

// Throws on a level without a boss mode, so callers need to know the mode first.
const Data::Boss::IBossLevelData* ShootingGalleryController::BossLevelData() const {
    return ShootingLevel::BossMode(*activeLevel).BossLevelData();
}

Engine::GameObject* ShootingGalleryController::LoadedShotFlight() const {
    return cannonShotPhysics ? cannonShotPhysics->gameObject() : nullptr;
}

} // namespace Brindle::ShootingGallery
