/*
 * Flies the shot object along a path computed from its launch pose, and wobbles it once it rests.
 * Shoot records the pose and starts the clock, Update places the object from both until Stop makes
 * the clock negative, which is the flag IsStart reads. Shake is separate from the flight: it
 * writes only the local rotation, through a tween that has to be killed before the component goes.
 */
#include "game/play/shooting/CannonShotPhysics.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"

#include <cmath>

BRINDLE_COMPONENT(Brindle::ShootingGallery::Cannon::CannonShotPhysics);

namespace Brindle::ShootingGallery::Cannon {

namespace {

constexpr float kDegreesToRadians = 0.017453292F;

} // namespace

void CannonShotPhysics::Awake() {
    timeService = Gx::Services::ServicesHub::Instance().TimeService();
}

void CannonShotPhysics::Shoot(float value) {
    speed = value;
    // The pose is read once, so the object must already stand and point as launched; turning it
    // later does not bend the flight.
    originPosition = transform()->position();
    originAngles = transform()->eulerAngles();
    timeCounter = 0.0F;
}

void CannonShotPhysics::Stop() noexcept {
    // The object stays where the last Update put it.
    timeCounter = -1.0F;
    speed = 0.0F;
}

Engine::Vector3 CannonShotPhysics::GetNewPosition(const Engine::Vector3& position, const Engine::Vector3& eulerAngles,
                                                  float time, float velocity) {
    const float pitch = eulerAngles.x * kDegreesToRadians;
    const float forward = std::cos(pitch) * velocity * time;
    // A negative pitch climbs: pitch -30, velocity 10 and time 0.5 give forward 4.33 and height
    // 2.5.
    const float height = std::sin(-pitch) * velocity * time + 0.5F * time * time * Gravity;
    // The pitch is left out of this rotation because height and forward already contain it; adding
    // it would tilt the path twice.
    return position +
           Engine::Quaternion::Euler(0.0F, eulerAngles.y, eulerAngles.z) * Engine::Vector3(0.0F, height, forward);
}

void CannonShotPhysics::Update() {
    if (!IsStart()) {
        return;
    }
    // Placed from the origin each frame, not moved by a step, so rounding errors do not add up and
    // other position changes during flight are overwritten.
    transform()->SetPosition(GetNewPosition(originPosition, originAngles, timeCounter, speed));
    timeCounter += timeService->DeltaTime();
}

void CannonShotPhysics::Shake() {
    Engine::Tweens::Kill(this);
    const auto data = Data::DataHub::Instance().ShootingGallery();
    const float duration = data->ShotShakeDuration();
    const float limit = data->ShotShakeAttackAngleLimit();
    const int vibrato = data->ShotShakeVibrato();
    const float roll = Engine::Random::Range(-180.0F, 180.0F);
    const Engine::Quaternion start = transform()->localRotation();
    // The shaken value lives in the tween's callbacks; only its x tilts the shot.
    auto value = std::make_shared<Engine::Vector3>(Engine::Vector3::zero);
    Engine::ShakeOptions options;
    options.randomness = 0.0F;
    options.ignoreZ = true;
    options.fadeOut = true;
    Engine::Transform* node = transform();
    Engine::Tweens::Shake([value] { return *value; }, [value](const Engine::Vector3& v) { *value = v; }, duration,
                          Engine::Vector3::one, vibrato, options)
        .SetId(this)
        .SetTarget(node)
        .OnUpdate([node, value, start, roll, limit] {
            // Built from the start rotation each time, so tilts do not accumulate. The roll comes
            // before the tilt and so picks its axis; a value of 0.5 with a limit of 10 tilts by 5
            // degrees.
            node->SetLocalRotation(start * Engine::Quaternion::Euler(0.0F, 0.0F, roll) *
                                   Engine::Quaternion::Euler(value->x * limit, 0.0F, 0.0F));
        });
}

void CannonShotPhysics::OnDestroy() {
    Engine::Tweens::Kill(this);
}

} // namespace Brindle::ShootingGallery::Cannon
