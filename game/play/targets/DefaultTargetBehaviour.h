#pragma once
// DefaultTargetBehaviour: on an ordinary target's template, beside its fracture component: a shot that damages
// its own target cracks it (FractureHelper::Crack, again on every hit), a shot that destroys it blows it apart
// (FractureHelper::Explode with force and radius). Events about other targets are ignored. It takes the event hub
// when it wakes and the fracture component on its object when it starts (none: Runtime::InvalidOperationError);
// it listens while enabled.
//
// Content fields: "force", "radius".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Engine {
class FractureGeometry;
}

namespace Brindle::ShootingGallery::Targets {

class DefaultTargetBehaviour final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(DefaultTargetBehaviour)

    float force = 300.0F;
    float radius = 3.0F;

    void ShootEvents_OnTargetDamaged(const Services::Events::ShootGrindableHitInfo& info);
    void ShootEvents_OnTargetDestroyed(const Services::Events::ShootGrindableHitInfo& info);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    Engine::Ref<Engine::FractureGeometry> fractureGeometry;

    BRINDLE_FIELDS(DefaultTargetBehaviour, BRINDLE_FIELD(force), BRINDLE_FIELD(radius))
};
BRINDLE_TYPE(DefaultTargetBehaviour, "Brindle.ShootingGallery.Targets", "DefaultTargetBehaviour",
             Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Targets
