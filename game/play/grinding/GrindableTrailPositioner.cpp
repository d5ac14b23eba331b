/*
 * Swings the trail about the grindable's up axis so that it stays opposite the camera. Awake fills
 * in whichever of the two transforms was left unset, and Reposition reads both on each late
 * update, returning early when either is gone.
 */
#include "game/play/grinding/GrindableTrailPositioner.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Quaternion.h"
#include "game/play/GameManager.h"
#include "game/play/grinding/GrindableRoot.h"

namespace Brindle::Grinding {

using Engine::Vector3;

void GrindableTrailPositioner::Awake() {
    if (!grindableTransform) {
        if (GrindableRoot* root = GetComponentInParent<GrindableRoot>()) {
            grindableTransform = root->transform();
        }
    }
    if (!cameraTransform) {
        const Game::GameManager* manager = Game::GameManager::InstanceIfExist();
        if (Engine::Camera* camera = manager != nullptr ? manager->GameCamera() : nullptr) {
            cameraTransform = camera->transform();
        }
    }
}

void GrindableTrailPositioner::Reposition() {
    const Engine::Transform* grindable = grindableTransform.Get();
    const Engine::Transform* camera = cameraTransform.Get();
    if (grindable == nullptr || camera == nullptr) {
        return;
    }
    const Vector3 g = grindable->position();
    const Vector3 u = grindable->up();
    // Normalizing before the projection makes the length test below depend on the angle alone,
    // whatever the camera's distance.
    const Vector3 c = Vector3::ProjectOnPlane((camera->position() - g).normalized(), u);
    // Seen along the axis there is no side away from the camera.
    if (c.sqrMagnitude() < 1e-10F) {
        return;
    }
    const Vector3 right = grindable->right();
    const float towardCamera = Vector3::SignedAngle(right, c, u);
    const Vector3 offset = transform()->position() - g;
    const float trailAngle = Vector3::SignedAngle(right, Vector3::ProjectOnPlane(offset, u), u);
    // With the camera at 30 degrees and the trail at 90, the turn is 30 + 180 - 90 = 120, which
    // takes the trail to 210, opposite the camera.
    transform()->SetPosition(g + Engine::Quaternion::AngleAxis(towardCamera + 180.0F - trailAngle, u) * offset);
}

} // namespace Brindle::Grinding

BRINDLE_COMPONENT(Brindle::Grinding::GrindableTrailPositioner);
