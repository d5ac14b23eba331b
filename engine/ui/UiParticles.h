#pragma once
// UiParticles: draws the ParticleSystem on its object among the elements of the canvas above it, at the object's
// place in the hierarchy (above the elements before it, below those after it), instead of by the distance sort of
// the scene. It switches the system to the Hierarchy scaling mode when it wakes, so that sizes, speeds and the
// emission shape are in the canvas's units. The system must use Local simulation space to move with the canvas.
//
// Content fields: none.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Engine {

class UiParticles final : public Behaviour {
public:
    BRINDLE_OBJECT(UiParticles)

    UiParticles() = default;

protected:
    void Awake() override;

    BRINDLE_FIELDS(UiParticles)
};
BRINDLE_TYPE(UiParticles, "Engine.UI", "UiParticles");

} // namespace Engine
