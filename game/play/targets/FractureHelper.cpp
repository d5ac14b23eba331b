#include "game/play/targets/FractureHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/mesh/FractureGeometry.h"
#include "engine/physics/Rigidbody.h"
#include "framework/runtime/CustomDebug.h"

#include <optional>

namespace Brindle::ShootingGallery::Targets {

namespace {

// How far an even piece of a cracked target is pushed back along its local z.
constexpr float CrackPushMin = 0.1F;
constexpr float CrackPushMax = 0.2F;

} // namespace

void FractureHelper::Crack(Engine::FractureGeometry& fractureGeometry) {
    FractureLoop(fractureGeometry, &FractureHelper::FractureCrack);
}

void FractureHelper::Explode(Engine::FractureGeometry& fractureGeometry, float force, float radius) {
    FractureLoop(fractureGeometry,
                 [force, radius](int /*index*/, const Engine::Vector3& centre, Engine::Rigidbody& body) {
                     FractureExplode(body, force, centre, radius);
                 });
}

void FractureHelper::FractureLoop(Engine::FractureGeometry& fractureGeometry, const LoopAction& loopAction) {
    const std::optional<Engine::FractureResult> result = fractureGeometry.Fracture();
    if (!result.has_value()) {
        return;
    }
    // The kit finishes before it returns. Waiting on the main thread for one that did not would stall the frame
    // with nothing to wake it, so such a result is left alone.
    if (!result->isComplete || !result->piecesRoot) {
        CustomDebug::LogWarning("[FractureHelper] The fracture of " + fractureGeometry.gameObject()->name() +
                                " did not complete; its pieces are left as they are.");
        return;
    }
    Engine::Transform& root = *result->piecesRoot->transform();
    const Engine::Vector3 centre = root.TransformPoint(result->bounds.center);
    for (int i = 0; i < root.childCount(); ++i) {
        Engine::Transform* piece = root.GetChild(i);
        if (Engine::Rigidbody* body = piece->gameObject()->GetComponent<Engine::Rigidbody>()) {
            loopAction(i, centre, *body);
        }
    }
}

void FractureHelper::FractureCrack(int index, const Engine::Vector3& /*centre*/, Engine::Rigidbody& body) {
    if (index % 2 != 0) {
        return;
    }
    body.SetIsKinematic(true);
    Engine::Transform& piece = *body.transform();
    Engine::Vector3 position = piece.localPosition();
    position.z += Engine::Random::Range(CrackPushMin, CrackPushMax);
    piece.SetLocalPosition(position);
}

void FractureHelper::FractureExplode(Engine::Rigidbody& body, float force, const Engine::Vector3& centre,
                                     float radius) {
    body.AddExplosionForce(force, centre, radius);
}

} // namespace Brindle::ShootingGallery::Targets
