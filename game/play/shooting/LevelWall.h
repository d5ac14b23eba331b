#pragma once
// LevelWall: marks a wall of a level scene, the solid object behind and beside the targets that ends a shot's
// flight, and the direction its cracks spread in when a shot hits it (crackDirectionType, in the wall's own axes:
// Back -forward, Right right, Left -right, None forward). The wall needs a solid collider on its own object.
//
// While enabled it hears ShootEvents::WallHit and acts only for a hit on itself: the hit point is where a ray from
// 10 units behind the shot along its flight axis (its up axis), at most 40 units, first meets this wall (the shot's
// own position when it meets none); the first time, the crack effect "Prefabs/VFX/VFX_Wall_destruction" is made
// under the active level's root, looking along the crack direction (world up as up), 0.1 units along its own
// forward axis from the point. Later hits on the same wall show no second effect. The effect is destroyed with the
// wall.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/services/ILevelService.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "runtime/SubscriptionSet.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Brindle::ShootingGallery::Cannon {

class LevelWall final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(LevelWall)

    enum class CrackDirectionType : std::int32_t { None = 0, Left = 1, Right = 2, Back = 3 };

    static std::array<Engine::RaycastHit, 64> HitsBuffer;

    // Where a shot flying along its up axis strikes this wall (its own position when the ray misses the wall).
    Engine::Vector3 GetHitVfxPosition(const Engine::Transform& cannonShotTransform) const;
    // Makes the crack effect at the point, once per wall.
    void SpawnHitVfx(const Engine::Vector3& position);
    // The crack direction in world space.
    Engine::Vector3 CrackDirection() const;
    Engine::GameObject* VfxWallDestruction() const { return vfxWallDestruction.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    CrackDirectionType crackDirectionType = CrackDirectionType::None;

private:
    void ShootEvents_OnWallHit(const Brindle::Services::Events::WallHitEventInfo& info);

    std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Brindle::Level::ILevelService> levelService;
    Engine::Ref<Engine::GameObject> vfxWallDestruction;
    Runtime::SubscriptionSet subscriptions;

    BRINDLE_FIELDS(LevelWall, BRINDLE_FIELD(crackDirectionType))
};
BRINDLE_TYPE(LevelWall, "Brindle.ShootingGallery.Cannon", "LevelWall", Bases<Engine::Behaviour>);
BRINDLE_NESTED_ENUM(LevelWall::CrackDirectionType, LevelWall, "CrackDirectionType", None, Left, Right, Back);

} // namespace Brindle::ShootingGallery::Cannon
