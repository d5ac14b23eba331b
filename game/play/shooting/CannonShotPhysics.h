#pragma once
// CannonShotPhysics: on the shot object ("CannonShot_" plus the grindable's name), the straight flight of a shot.
//
// Shoot(speed) records the speed and the object's world position and euler angles and starts the flight clock at
// 0. Every Update while flying the object is put at GetNewPosition(origin, angles, clock, speed) and then the
// clock grows by the game's scaled frame time (ITimeService::DeltaTime), so the first frame after the launch
// places the shot at its origin and slow motion slows the flight. Stop() ends the flight (clock -1, speed 0).
//
// GetNewPosition(p, e, t, v): forward f = cos(e.x) v t, height h = sin(-e.x) v t + t^2 Gravity / 2 (Gravity is 0),
// and the result is p + rotation(0, e.y, e.z) applied to (0, h, f): a straight line along the launch's forward
// axis, tilted by the pitch e.x and turned by e.y and e.z (degrees).
//
// Shake(): the rest wobble of a stopped shot: about an axis at a random roll around its flight axis, up to
// ShootingGalleryData's shotShakeAttackAngleLimit degrees, shotShakeVibrato oscillations per second, fading out
// over shotShakeDuration seconds (a new Shake first kills the running one; the tweens carry the component as id
// and die with it).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"
#include "game/services/ITimeService.h"
#include "runtime/Reflection.h"

#include <memory>

namespace Brindle::ShootingGallery::Cannon {

class CannonShotPhysics final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(CannonShotPhysics)

    static constexpr float Gravity = 0.0F;

    void Shoot(float speed);
    void Stop() noexcept;
    void Shake();
    static Engine::Vector3 GetNewPosition(const Engine::Vector3& position, const Engine::Vector3& eulerAngles,
                                          float time, float velocity);

    float Speed() const noexcept { return speed; }
    void SetSpeed(float value) noexcept { speed = value; }
    bool IsStart() const noexcept { return timeCounter >= 0.0F; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Gx::Services::ITimeService> timeService;
    Engine::Vector3 originPosition;
    Engine::Vector3 originAngles;
    float timeCounter = -1.0F;
    float speed = 0.0F;

    BRINDLE_FIELDS(CannonShotPhysics)
};
BRINDLE_TYPE(CannonShotPhysics, "Brindle.ShootingGallery.Cannon", "CannonShotPhysics", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Cannon
