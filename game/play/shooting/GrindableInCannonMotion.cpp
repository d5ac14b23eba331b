/*
 * Builds the tween sequence that carries the active grindable to the cannon's muzzle. Run()
 * resolves the level, grindable and anchor poses before it raises any event or creates any tween,
 * so a missing level or grindable throws with nothing started. The targets are copies taken at
 * that moment, so the path does not follow anchors that move later. The sequence has this object
 * as its id, and Clear() and the destructor find it by that id.
 */
#include "game/play/shooting/GrindableInCannonMotion.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/play/LevelAnchors.h"
#include "game/play/LevelController.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/shooting/ShootingLevel.h"
#include "game/services/ServicesHub.h"

namespace Brindle::ShootingGallery {

GrindableInCannonMotion::GrindableInCannonMotion()
    : GrindableInCannonMotion(Gx::Services::ServicesHub::Instance().LevelService(),
                              Gx::Services::ServicesHub::Instance().GameEventService()) {}

GrindableInCannonMotion::GrindableInCannonMotion(std::shared_ptr<Level::ILevelService> levelService,
                                                 std::shared_ptr<Services::Events::IGameEventService> gameEventService)
    : levelService(std::move(levelService)), gameEventService(std::move(gameEventService)) {}

// A delegating constructor cannot also initialize members, so the level is set in the body, after
// the services have come from the hub.
GrindableInCannonMotion::GrindableInCannonMotion(const Level::LevelController& level) : GrindableInCannonMotion() {
    this->level = &level;
}

GrindableInCannonMotion::~GrindableInCannonMotion() {
    Clear();
}

Engine::Sequence GrindableInCannonMotion::Run() {
    const Level::LevelController& played = level ? *level : ShootingLevel::ActiveLevel(*levelService);
    Engine::Transform* grindable = ShootingLevel::ActiveGrindable(played).transform();
    const Level::LevelAnchors* anchors = Level::LevelControllerExtension::GetAnchors(played);
    const Engine::Vector3 beforeShot = anchors->GrindableBeforeShotRoot()->position();
    const Engine::Transform* muzzle = anchors->GrindableOnShotRoot();
    const Engine::Vector3 muzzlePosition = muzzle->position();
    const Engine::Vector3 muzzleAngles = muzzle->eulerAngles();
    const Engine::Ease ease = Engine::Tweens::defaultEase();

    // Listeners get the same duration and ease as the first leg below, so they can move in step
    // with it.
    gameEventService->GetGrindEvents().BeginMovingGrindableToCannon(MoveToBeforeShotDuration, ease);

    Engine::Sequence motion = Engine::Tweens::CreateSequence();
    motion.SetId(this);
    motion.Append(Engine::Tweens::Move(grindable, beforeShot, MoveToBeforeShotDuration).SetEase(ease));
    motion.Join(Engine::Tweens::Rotate(grindable, muzzleAngles, MoveToBeforeShotDuration).SetEase(ease));
    // Raised or lowered to the muzzle's height in front of it, then straight in.
    motion.Append(
        Engine::Tweens::Move(grindable, {beforeShot.x, muzzlePosition.y, beforeShot.z}, AlignDuration).SetEase(ease));
    motion.Join(Engine::Tweens::Rotate(grindable, muzzleAngles, AlignDuration).SetEase(ease));
    // With the before-shot anchor at (2, 1, 5) and the muzzle at (2, 3, 9), the leg above ends at
    // (2, 3, 5), so this one runs only along z.
    motion.Append(Engine::Tweens::Move(grindable, muzzlePosition, IntoMuzzleDuration).SetEase(Engine::Ease::InCirc));
    const std::shared_ptr<Services::Events::IGameEventService> events = gameEventService;
    // Placed at an absolute time inside the first leg. The callback holds the event service
    // itself, not this object.
    motion.InsertCallback(LoadSoundTime, [events] { events->GetGrindEvents().BeginGrindableLoadSound(); });
    return motion;
}

void GrindableInCannonMotion::Clear() {
    Engine::Tweens::Kill(this);
}

} // namespace Brindle::ShootingGallery
