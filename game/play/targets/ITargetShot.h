#pragma once
// What a target knows of the shots fired at it. The shots are the shooting side's (it stands above the targets);
// it implements these two interfaces, so that a target reacts to a shot without naming any of its types.
//
// ITargetShot: on a flying grindable (the shooting side's CannonShot). A target knows a shot by it, on a collider
// that touched the target or one of that collider's parents (GetComponentInParent<ITargetShot>), and finds the
// stuck shots below it the same way (GetComponentsInChildren<ITargetShot>).
//   - FlightAxis(): the transform whose up axis the shot flies along (the grindable's own); TargetSurface
//     searches the target's surface along it.
//   - FlightObject(): the object that carries the grindable in flight (the one a target moves when the shot
//     sticks in it); nullptr for a grindable that no flight carries.
//
// ITargetShotSource: on the level's root (the shooting-gallery controller). LoadedShotFlight(): the flight object
// of the shot loaded last, which is the shot in flight while it flies; nullptr before the first load.
//
// Thread: the main thread only.

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Brindle::ShootingGallery::Targets {

class ITargetShot {
public:
    virtual ~ITargetShot() = default;

    virtual const Engine::Transform& FlightAxis() const = 0;
    virtual Engine::Transform* FlightObject() const = 0;

protected:
    ITargetShot() = default;
    ITargetShot(const ITargetShot&) = default;
    ITargetShot& operator=(const ITargetShot&) = default;
};

class ITargetShotSource {
public:
    virtual ~ITargetShotSource() = default;

    virtual Engine::GameObject* LoadedShotFlight() const = 0;

protected:
    ITargetShotSource() = default;
    ITargetShotSource(const ITargetShotSource&) = default;
    ITargetShotSource& operator=(const ITargetShotSource&) = default;
};

} // namespace Brindle::ShootingGallery::Targets
