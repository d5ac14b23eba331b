/*
 * Shows a crack effect on a level wall the first time a shot hits it. The wall-hit event reaches
 * each enabled wall; the one named in it casts a ray along the shot's flight to find the point on
 * its own surface, then places the effect there, turned along its crack direction. The effect
 * reference doubles as the once-only flag.
 */
#include "game/play/shooting/LevelWall.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/services/ServicesHub.h"
#include "game/services/paths/Paths.h"

#include <string>

BRINDLE_COMPONENT(Brindle::ShootingGallery::Cannon::LevelWall);

namespace Brindle::ShootingGallery::Cannon {

namespace {

using Services::Events::GameEvent;
using Services::Events::WallHitEventInfo;

constexpr float kRayBack = 10.0F;
constexpr float kRayLength = 40.0F;
constexpr float kEffectOffset = 0.1F;

} // namespace

// One buffer serves all walls and each cast overwrites it, so only the first count entries of the
// latest cast mean anything.
std::array<Engine::RaycastHit, 64> LevelWall::HitsBuffer{};

void LevelWall::Awake() {
    auto& hub = Gx::Services::ServicesHub::Instance();
    gameEventService = hub.GameEventService();
    levelService = hub.LevelService();
}

void LevelWall::OnEnable() {
    subscriptions.Add(gameEventService->GetShootEvents().WallHit,
                      GameEvent<const WallHitEventInfo&>::Handler(this, &LevelWall::ShootEvents_OnWallHit));
}

void LevelWall::OnDisable() {
    subscriptions.Clear();
}

void LevelWall::OnDestroy() {
    // The effect is made under the level, not under this wall, so it would outlive the wall if it
    // were not destroyed here.
    if (vfxWallDestruction) {
        Engine::Object::Destroy(vfxWallDestruction.Get());
    }
}

void LevelWall::ShootEvents_OnWallHit(const WallHitEventInfo& info) {
    if (info.Wall.Get() != this || !info.CannonShotTransform) {
        return;
    }
    SpawnHitVfx(GetHitVfxPosition(*info.CannonShotTransform));
}

Engine::Vector3 LevelWall::GetHitVfxPosition(const Engine::Transform& cannonShotTransform) const {
    const Engine::Vector3 axis = cannonShotTransform.up();
    // Starting 10 units back lets the ray meet the surface even when the shot is already at or
    // past it. Of the 40 units, 30 lie ahead of the shot.
    const Engine::Ray ray(cannonShotTransform.position() - axis * kRayBack, axis);
    const int count = Engine::Physics::RaycastNonAlloc(ray, HitsBuffer, kRayLength);
    for (int i = 0; i < count; ++i) {
        const Engine::Collider* shape = HitsBuffer[static_cast<std::size_t>(i)].collider.Get();
        // The ray also reports other shapes on its way; a hit counts only if its collider belongs
        // to this wall.
        if (shape != nullptr && shape->GetComponentInParent<LevelWall>(true) == this) {
            return HitsBuffer[static_cast<std::size_t>(i)].point;
        }
    }
    return cannonShotTransform.position();
}

Engine::Vector3 LevelWall::CrackDirection() const {
    switch (crackDirectionType) {
    case CrackDirectionType::Back:
        return -transform()->forward();
    case CrackDirectionType::Right:
        return transform()->right();
    case CrackDirectionType::Left:
        return -transform()->right();
    default:
        return transform()->forward();
    }
}

void LevelWall::SpawnHitVfx(const Engine::Vector3& position) {
    // The reference stays empty when loading fails, so a later hit tries again.
    if (vfxWallDestruction) {
        return;
    }
    auto* level = dynamic_cast<Engine::Component*>(levelService->ActiveLevel());
    Engine::Transform* parent = level != nullptr ? level->transform() : nullptr;
    // A missing effect is logged by the loader; the wall then shows nothing.
    const auto effect = Engine::Resources::Load<Engine::Template>(Paths::Vfx::WallDestruction);
    if (effect == nullptr) {
        return;
    }
    Engine::GameObject* made = Engine::Instantiate(effect, parent);
    vfxWallDestruction = Engine::Ref<Engine::GameObject>(made);
    Engine::Transform* node = made->transform();
    // Rotation must come first, because the offset uses the node's new forward. Facing (0, 0, -1),
    // a point at (0, 2, 5) puts the effect at (0, 2, 4.9).
    node->SetRotation(Engine::Quaternion::LookRotation(CrackDirection(), Engine::Vector3::up));
    node->SetPosition(position + node->forward() * kEffectOffset);
}

} // namespace Brindle::ShootingGallery::Cannon
