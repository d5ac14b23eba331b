/*
 * Switches the object's particle system, if it has one, to hierarchy scaling when the component
 * wakes.
 */
#include "engine/ui/UiParticles.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"

namespace Engine {

BRINDLE_COMPONENT(UiParticles);

void UiParticles::Awake() {
    if (auto* system = GetComponent<ParticleSystem>()) {
        system->scalingMode = ParticleSystemScalingMode::Hierarchy;
    }
}

} // namespace Engine
