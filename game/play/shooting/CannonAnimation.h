#pragma once
// CannonAnimation: the cannon skin's shot animation. PlayShotAnimations(callback) keeps the callback and sets the
// animator's trigger "Shot"; the skin's shot clip then calls two animation events: ShotStart shows the charge
// effect (powerVfxRoot, hidden when the component wakes), ShotEnd hides it, spawns the shot effect
// "Prefabs/VFX/VFX_Cannon_shot" under shotVfxRoot (the game never removes a spawned shot effect; it ends by
// itself) and runs the kept callback.
//
// The callback runs once: ShotEnd takes it out before running it, so a later ShotEnd without a new
// PlayShotAnimations (the clip played again, a second event in the clip) neither relaunches the shot nor raises
// its events twice.
//
// Thread: the main thread only.

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <functional>

namespace Brindle::ShootingGallery::Cannon {

class CannonAnimation final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(CannonAnimation)

    // The animation-parameter id of the trigger "Shot".
    static std::int32_t Shot();

    void PlayShotAnimations(std::function<void()> callback);
    // Animation events of the shot clip.
    void ShotStart();
    void ShotEnd();
    // Whether a callback waits for the next ShotEnd.
    bool HasShotCallback() const noexcept { return static_cast<bool>(shotCallback); }

    void Awake() override;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> shotVfxRoot;
    Engine::Ref<Engine::GameObject> powerVfxRoot;

private:
    std::function<void()> shotCallback;

    BRINDLE_FIELDS(CannonAnimation, BRINDLE_FIELD(animator), BRINDLE_FIELD(shotVfxRoot), BRINDLE_FIELD(powerVfxRoot))
};
BRINDLE_TYPE(CannonAnimation, "Brindle.ShootingGallery.Cannon", "CannonAnimation", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Cannon
