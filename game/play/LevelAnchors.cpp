/*
 * Gives gameplay code the level's cannon parts and the judges' area. The cannon getters share one
 * helper that looks the cannon up through its holder on each call, so no pointer is cached here.
 */
#include "game/play/LevelAnchors.h"

#include "engine/assets/ComponentRegistry.h"
#include "runtime/Errors.h"

BRINDLE_COMPONENT(Brindle::Level::LevelAnchors);

namespace Brindle::Level {

namespace {

ShootingGallery::Cannon::Cannon& BuiltCannon(const Engine::Ref<Upgrade::CannonSkinController>& holder) {
    ShootingGallery::Cannon::Cannon* cannon = holder->Cannon();
    if (cannon == nullptr) {
        // Throwing here means a getter called before the cannon exists fails at once instead of
        // passing on a null.
        throw Runtime::ObjectDisposedError("Cannon", "The level's cannon holder has built no cannon.");
    }
    return *cannon;
}

} // namespace

Engine::Transform* LevelAnchors::GrindableOnShotRoot() const {
    return BuiltCannon(cannonSkinController).GrindableOnShotRoot();
}

Engine::Transform* LevelAnchors::CannonRotateYawRoot() const {
    return BuiltCannon(cannonSkinController).RotateYawRoot();
}

Engine::Transform* LevelAnchors::CannonRotatePitchRoot() const {
    return BuiltCannon(cannonSkinController).RotatePitchRoot();
}

ShootingGallery::Cannon::CannonAnimation* LevelAnchors::CannonAnimation() const {
    return BuiltCannon(cannonSkinController).Animation();
}

Engine::Transform* LevelAnchors::CannonPhysicsRoot() const {
    return BuiltCannon(cannonSkinController).PhysicsRoot();
}

Engine::Bounds LevelAnchors::GetJudgesBounds() const {
    // Scale on a parent moves the centre but leaves the size alone: position (0, 1, 5) with local
    // scale (4, 2, 2) spans x from -2 to 2.
    return {judgeBounds->position(), judgeBounds->localScale()};
}

} // namespace Brindle::Level
