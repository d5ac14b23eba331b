#pragma once
// Cannon: on the root of every cannon skin template, the skin's working parts: the muzzle node where the loaded
// grindable sits (its up axis along the launch direction), the node turned about world up to aim sideways (rest
// local rotation identity), the node turned about its local z axis to aim up or down, the skin's shot animation,
// and the node under which the shot object is made (the shot leaves with the pose it has when the shot animation
// ends). All are set in the template; the content check makes sure every cannon template sets them.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/play/shooting/CannonAnimation.h"
#include "runtime/Reflection.h"

namespace Brindle::ShootingGallery::Cannon {

class Cannon final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(Cannon)

    Engine::Transform* GrindableOnShotRoot() const { return grindableOnShotRoot.Get(); }
    Engine::Transform* RotateYawRoot() const { return rotateYawRoot.Get(); }
    Engine::Transform* RotatePitchRoot() const { return rotatePitchRoot.Get(); }
    CannonAnimation* Animation() const { return animation.Get(); }
    Engine::Transform* PhysicsRoot() const { return physicsRoot.Get(); }

    Engine::Ref<Engine::Transform> grindableOnShotRoot;
    Engine::Ref<Engine::Transform> rotateYawRoot;
    Engine::Ref<Engine::Transform> rotatePitchRoot;
    Engine::Ref<CannonAnimation> animation;
    Engine::Ref<Engine::Transform> physicsRoot;

    BRINDLE_FIELDS(Cannon, BRINDLE_FIELD(grindableOnShotRoot), BRINDLE_FIELD(rotateYawRoot),
                   BRINDLE_FIELD(rotatePitchRoot), BRINDLE_FIELD(animation), BRINDLE_FIELD(physicsRoot))
};
BRINDLE_TYPE(Cannon, "Brindle.ShootingGallery.Cannon", "Cannon", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Cannon
