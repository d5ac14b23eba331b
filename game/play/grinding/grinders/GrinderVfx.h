#pragma once
// GrinderVfx: the chips, sparks and smoke of the grinder, on the grinder's root beside the Grinder.
//
// On GrindableCreated the previous grindable's effects are destroyed; the new grindable's record (the active
// grindable of the grinding controller above it) gives the chips effect (partsVfxPath, made under the component's
// own node; it follows the slices) and, when shouldPlaySparksAndSmokeVfx is set, the sparks
// ("Prefabs/VFX/Grinder/VFX_Grinder_Sparks_00") and the smoke ("Prefabs/VFX/Grinder/VFX_Grinder_Smoke_00") under
// sparksParent (they stay there). Each effect is made with its local pose reset, its first particle system stopped
// and cleared. An effect path that names no template is logged and left out.
//
// In the late phase: a frame with a slice (GrindSliceMade) moves the chips to the slice and starts every effect that
// is not playing; once DelayBeforeStop (0.1 s of game time) has passed without a slice, every playing effect stops.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "game/services/ITimeService.h"
#include "game/services/events/IGameEventService.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brindle::Grinding::Grinders {

class GrinderVfx final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(GrinderVfx)

    static constexpr float DelayBeforeStop = 0.1F;

    Engine::Ref<Engine::Transform> sparksParent;

    struct SystemPair {
        Engine::Ref<Engine::GameObject> object;
        Engine::Ref<Engine::ParticleSystem> system;
    };
    const std::vector<SystemPair>& SystemPairs() const noexcept { return systemPairs; }
    Engine::Transform* PartsRoot() const { return partsRoot.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Engine::Transform* CreateEffect(const std::string& path, Engine::Transform& parent);
    void GrindEvents_OnGrindableCreated();
    void GrindEvents_OnGrindSliceMade(Engine::Vector3 position);

    std::shared_ptr<Gx::Services::ITimeService> timeService;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    std::vector<SystemPair> systemPairs;
    Engine::Ref<Engine::Transform> partsRoot;
    std::optional<Engine::Vector3> slicePosition;
    std::optional<float> stopBeginTime;

    BRINDLE_FIELDS(GrinderVfx, BRINDLE_FIELD(sparksParent))
};
BRINDLE_TYPE(GrinderVfx, "Brindle.Grinding.Grinders", "GrinderVfx", Bases<Engine::Behaviour>);

} // namespace Brindle::Grinding::Grinders
