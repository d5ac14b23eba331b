#pragma once
// BossTargetVfx: the boss's effects.
//
// - Landing (BossEvents.TargetFallDownEnded): "Prefabs/VFX/Boss/VFX_Boss_fall_down" under fallDownVfxAnchor, gone
//   after 2 s.
// - A damaging shot at its own boss: the stuck effect of the boss's kind at the hit point (TrySpawnTargetHitVfx),
//   and when it came, the decal of GetDecalSize(zone of the last AimFinished) projected onto the object of the
//   boss's BossTargetBehaviour at the hit point, along the hit normal.
// - A destroying shot: the destruction effect of the boss's kind at the hit point.
//
// TrySpawnTargetHitVfx(hitInfo, path): false for another target or an event without a ray hit; otherwise the
// template at path under the active level's object, at the hit point, gone after 3 s, and true.
// GetDecalSize: Green Large, LightGreen1 and LightGreen2 Medium, any other Small.
// InstantiateTemplate(path, parent): the template at path cloned under parent; nullptr when the path has none.
//
// Content fields: "fallDownVfxAnchor".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/services/AimZone.h"
#include "game/services/ILevelService.h"
#include "game/services/events/IGameEventService.h"
#include "game/services/paths/Paths.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string_view>

namespace Brindle::ShootingGallery::Targets {

class BossTargetVfx final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(BossTargetVfx)

    static constexpr float FallDownVfxLifetime = 2.0F;
    static constexpr float HitVfxLifetime = 3.0F;

    Engine::Ref<Engine::Transform> fallDownVfxAnchor;

    static Engine::Transform* InstantiateTemplate(std::string_view path, Engine::Transform* parent);
    bool TrySpawnTargetHitVfx(const Services::Events::ShootGrindableHitInfo& hitInfo, std::string_view path);
    static Paths::Vfx::Boss::DecalSize GetDecalSize(Gx::Services::AimZone aimZone);

    void BossEvents_OnTargetFallDownEnded();
    void ShootEvents_OnAimFinished(const Services::Events::AimFinishEventInfo& info);
    void ShootEvents_OnTargetDamaged(const Services::Events::ShootGrindableHitInfo& info);
    void ShootEvents_OnTargetDestroyed(const Services::Events::ShootGrindableHitInfo& info);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Level::ILevelService> levelService;
    Gx::Services::AimZone shootingAimZone = Gx::Services::AimZone::None;

    BRINDLE_FIELDS(BossTargetVfx, BRINDLE_FIELD(fallDownVfxAnchor))
};
BRINDLE_TYPE(BossTargetVfx, "Brindle.ShootingGallery.Targets", "BossTargetVfx", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Targets
