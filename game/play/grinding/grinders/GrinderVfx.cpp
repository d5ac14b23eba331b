/*
 * Grind events build and feed the effects, and the late update switches them on and off. A new
 * grindable replaces the effect list and resets the timing; a slice only stores its position,
 * which the next late update consumes. Two optionals carry that state between frames: the pending
 * slice, and the time the current quiet spell was first noticed. Awake must fetch both services
 * first, because enabling and updating use them without a null check.
 */
#include "game/play/grinding/grinders/GrinderVfx.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "game/services/paths/Paths.h"

namespace Brindle::Grinding::Grinders {

using Services::Events::GameEvent;

void GrinderVfx::Awake() {
    auto& hub = Gx::Services::ServicesHub::Instance();
    timeService = hub.TimeService();
    gameEventService = hub.GameEventService();
}

void GrinderVfx::OnEnable() {
    auto& events = gameEventService->GetGrindEvents();
    events.GrindableCreated.Add(GameEvent<>::Handler(this, &GrinderVfx::GrindEvents_OnGrindableCreated),
                                Engine::Ref<Engine::Object>(this));
    events.GrindSliceMade.Add(GameEvent<Engine::Vector3>::Handler(this, &GrinderVfx::GrindEvents_OnGrindSliceMade),
                              Engine::Ref<Engine::Object>(this));
}

// Each handler is built afresh, so object and method must match what OnEnable added. Effects
// outlive a disable: they go only when the next GrindableCreated is heard.
void GrinderVfx::OnDisable() {
    auto& events = gameEventService->GetGrindEvents();
    events.GrindableCreated.Remove(GameEvent<>::Handler(this, &GrinderVfx::GrindEvents_OnGrindableCreated));
    events.GrindSliceMade.Remove(GameEvent<Engine::Vector3>::Handler(this, &GrinderVfx::GrindEvents_OnGrindSliceMade));
}

Engine::Transform* GrinderVfx::CreateEffect(const std::string& path, Engine::Transform& parent) {
    const auto effect = path.empty() ? nullptr : Engine::Resources::Load<Engine::Template>(path);
    if (effect == nullptr) {
        Engine::Debug::LogWarning("[GrinderVfx] No effect at '" + path + "'.");
        return nullptr;
    }
    Engine::GameObject* object = Engine::Instantiate(effect, &parent);
    object->transform()->SetLocalPosition(Engine::Vector3::zero);
    object->transform()->SetLocalRotation(Engine::Quaternion::identity);
    object->transform()->SetLocalScale(Engine::Vector3::one);
    auto* system = object->GetComponentInChildren<Engine::ParticleSystem>(true);
    if (system != nullptr) {
        system->Stop();
        system->Clear();
    }
    // Recorded even without a particle system, so the object is still destroyed with its
    // grindable; LateUpdate skips the null system.
    systemPairs.push_back({object, system});
    return object->transform();
}

void GrinderVfx::GrindEvents_OnGrindableCreated() {
    for (const SystemPair& pair : systemPairs) {
        if (pair.object) {
            Destroy(pair.object.Get());
        }
    }
    systemPairs.clear();
    partsRoot = nullptr;
    // A slice left over from the previous part would otherwise start the new effects at the old
    // position.
    slicePosition.reset();
    stopBeginTime.reset();
    const auto* controller = GetComponentInParent<GrindingController>(true);
    const GrindableRoot* grindable = controller != nullptr ? controller->ActiveGrindable() : nullptr;
    if (grindable == nullptr) {
        return;
    }
    const auto data = Data::DataHub::Instance().Grindables()->Get(grindable->Type());
    if (data == nullptr) {
        return;
    }
    partsRoot = CreateEffect(data->PartsVfxPath(), *transform());
    if (data->ShouldPlaySparksAndSmokeVfx()) {
        Engine::Transform& parent = sparksParent ? *sparksParent : *transform();
        CreateEffect(std::string(Paths::Vfx::GrinderSparks), parent);
        CreateEffect(std::string(Paths::Vfx::GrinderSmoke), parent);
    }
}

// With several slices before one late update, the last position wins.
void GrinderVfx::GrindEvents_OnGrindSliceMade(Engine::Vector3 position) {
    slicePosition = position;
}

void GrinderVfx::LateUpdate() {
    if (slicePosition.has_value()) {
        stopBeginTime.reset();
        if (Engine::Transform* parts = partsRoot.Get()) {
            // Moved before Play, so a restarted effect begins at the new slice and not at the old
            // one.
            parts->SetPosition(*slicePosition);
        }
        for (const SystemPair& pair : systemPairs) {
            if (Engine::ParticleSystem* system = pair.system.Get(); system != nullptr && !system->isPlaying()) {
                system->Play();
            }
        }
        slicePosition.reset();
        return;
    }
    const float now = timeService->GameTime();
    // The delay runs from the first late update without a slice, not from the slice itself. With a
    // slice handled at 2.00 and the next frame at 2.02, the effects stop in the first frame at or
    // after 2.12.
    if (!stopBeginTime.has_value()) {
        stopBeginTime = now;
    }
    if (now - *stopBeginTime >= DelayBeforeStop) {
        for (const SystemPair& pair : systemPairs) {
            if (Engine::ParticleSystem* system = pair.system.Get(); system != nullptr && system->isPlaying()) {
                system->Stop();
            }
        }
        // Counting starts again next frame; later rounds only stop systems found playing.
        stopBeginTime.reset();
    }
}

} // namespace Brindle::Grinding::Grinders

BRINDLE_COMPONENT(Brindle::Grinding::Grinders::GrinderVfx);
