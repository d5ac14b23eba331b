#pragma once
// The shooting gallery room (game/play/shooting/): the cannon and its aim, the shot's flight and its end at a
// target or a wall, and the level's shooting-gallery controller that loads the cannon and fires it.
//
// Main types: CannonPower (this file, the swinging power), Cannon and CannonAnimation (the cannon skin's parts and
// its shot animation), CannonRotationProvider (the shot's euler angles), CannonShotPhysics (the flight), CannonShot
// (contacts to game events), LevelWall (the walls that end a shot), ShootingGalleryController (the level component
// that drives them) and GrindableInCannonMotion (the motion that carries the ground grindable into the muzzle).
//
// CannonPower: the one number a shot is aimed by. From a load (Restart, or the controller's own two steps) the
// power swings from 1 to 0, back to 1 and so on, each leg over Duration / m seconds with the tweening layer's
// default ease, m the A/B data's cannonAngleArrowSpeedMultiplier read afresh at the start of every leg (the
// built-in 1 without an A/B record; a multiplier that is not a positive number counts as 1, so a bad remote value
// never stops the swing or makes it jump). Stop() freezes the power where it is; Power() is 0 until the first
// load. A new leg ends the one running, so a load or Restart during a swing never runs two legs against each
// other. The swing's tweens carry the component as id and die with it.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/Reflection.h"

namespace Brindle::ShootingGallery::Cannon::Angle {

class CannonPower final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(CannonPower)

    // Seconds of one leg of the swing at multiplier 1.
    static constexpr float Duration = 0.75F;

    float Power() const noexcept { return power; }
    void SetPower(float value) noexcept { power = value; }

    // Starts one leg from the present power to endValue; when it completes the next leg runs to 1 - endValue.
    void SetPowerTo(float endValue);
    // Power 1, then SetPowerTo(0).
    void Restart();
    // Kills the swing; the power keeps its value.
    void Stop();

    // The length of one leg for an A/B multiplier (Duration / m; m not a positive finite number counts as 1).
    static float LegDuration(float multiplier) noexcept;

    void OnDestroy() override;

private:
    float power = 0.0F;

    BRINDLE_FIELDS(CannonPower)
};
BRINDLE_TYPE(CannonPower, "Brindle.ShootingGallery.Cannon.Angle", "CannonPower", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Cannon::Angle
