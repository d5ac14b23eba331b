#pragma once
// FractureHelper: breaking a target with the engine's fracture kit (engine/mesh/FractureGeometry.h).
//
// FractureLoop(geometry, action): fractures; no result (no mesh) does nothing. The kit finishes before it
// returns, so the main thread never waits for it: a result that is not complete is skipped with a warning in the
// log instead of being waited for. Then centre = the whole mesh's bounds centre in world space, and for every
// child of the pieces root, in child order with its index i from 0, that has a rigid body: action(i, centre, body).
// A piece without a body is skipped but keeps its index.
//
// Crack: odd pieces are left to the physics (they fall); even pieces are made kinematic and pushed back along
// their local z by a uniform 0.1 to 0.2, so the target looks split. Explode: every piece gets the physics'
// explosion force (strength force, origin the centre, radius radius, no upward lift).
//
// Thread: the main thread only.

#include "engine/core/math/Vector3.h"

#include <functional>

namespace Engine {
class FractureGeometry;
class Rigidbody;
} // namespace Engine

namespace Brindle::ShootingGallery::Targets {

class FractureHelper final {
public:
    using LoopAction = std::function<void(int index, const Engine::Vector3& centre, Engine::Rigidbody& body)>;

    FractureHelper() = delete;

    static void Crack(Engine::FractureGeometry& fractureGeometry);
    static void Explode(Engine::FractureGeometry& fractureGeometry, float force, float radius);
    static void FractureLoop(Engine::FractureGeometry& fractureGeometry, const LoopAction& loopAction);
    static void FractureCrack(int index, const Engine::Vector3& centre, Engine::Rigidbody& body);
    static void FractureExplode(Engine::Rigidbody& body, float force, const Engine::Vector3& centre, float radius);
};

} // namespace Brindle::ShootingGallery::Targets
