/*
 * Turns its node from the physics update, so the spin rate does not depend on the frame rate. The
 * finish handler stops it by disabling the component, and the event subscription is held only
 * between OnEnable and OnDisable.
 */
#include "game/play/controls/AutoRotation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/services/ServicesHub.h"
#include "game/services/abtest/AbTestServiceExtension.h"

namespace Brindle::Grinding {

using Services::Events::GameEvent;
using Services::Events::GrindFinishEventInfo;

void AutoRotation::Awake() {
    auto& hub = Gx::Services::ServicesHub::Instance();
    timeService = hub.TimeService();
    gameEventService = hub.GameEventService();
}

void AutoRotation::OnEnable() {
    gameEventService->GetGrindEvents().GrindFinished.Add(
        GameEvent<const GrindFinishEventInfo&>::Handler(this, &AutoRotation::GrindEvents_OnGrindFinished),
        Engine::Ref<Engine::Object>(this));
}

void AutoRotation::OnDisable() {
    gameEventService->GetGrindEvents().GrindFinished.Remove(
        GameEvent<const GrindFinishEventInfo&>::Handler(this, &AutoRotation::GrindEvents_OnGrindFinished));
}

void AutoRotation::GrindEvents_OnGrindFinished(const GrindFinishEventInfo& /*info*/) {
    SetEnabled(false);
}

void AutoRotation::Step() {
    // Read on every step, so a changed A/B value takes effect on the next one.
    const float speed =
        Gx::Services::AbTestServiceExtension::GetAbTestDataOrDefaults()->autoRotateSpeedDegreesPerSecond;
    // At 1440 degrees per second and a step of 0.02 s, this turns the node by 28.8 degrees.
    transform()->Rotate(Engine::Vector3::up, timeService->FixedDeltaTime() * speed, Engine::Space::Self);
}

} // namespace Brindle::Grinding

BRINDLE_COMPONENT(Brindle::Grinding::AutoRotation);
