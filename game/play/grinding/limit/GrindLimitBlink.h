#pragma once
// GrindLimitBlink: the blink zone of a grindable's part to save: a convex trigger shape of the part as it was right
// after the split, under the auto-rotation root ("Blink_<part's name>"). Setup(type, partToSave, moveParent) builds
// it and answers the component; Initialize(material) keeps the part's material and its colour at set-up. The
// shape's mesh holds the corners of the part's hull only (its own mesh, not the part's), which is all a convex
// shape answers from; the physics scans each point the shape holds whenever it tests the zone.
//
// While a grinder touches the zone the material's colour swings to the data's limitBlinkColor and back (0.3 s
// each way, without end). A shape entering while a grinder is recorded changes nothing; otherwise its Grinder (on
// the shape's object or above it: the grinder's blink box is a child of the grinder) is recorded, and the blink
// starts unless nothing was recorded or the control mode is AutoRotateAndTilt (there the contact is recorded but
// nothing blinks). The recorded grinder leaving clears the record, stops the blink and restores the colour read at
// set-up exactly; other shapes leaving change nothing. Destroyed, it stops the blink and restores the colour.
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "game/services/GrindableType.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Brindle::Grinding::Grinders {
class Grinder;
}

namespace Brindle::Grinding::Limit {

class GrindLimitBlink final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(GrindLimitBlink)

    static constexpr float HalfPeriod = 0.3F;

    static GrindLimitBlink* Setup(GrindableType grindableType, Engine::GameObject& negativeSplitPart,
                                  Engine::Transform& moveParent);
    void Initialize(std::shared_ptr<Engine::Material> sharedMaterialToBlink);

    bool IsContactingGrinder() const { return static_cast<bool>(contactingGrinder); }
    const std::shared_ptr<Engine::Material>& MaterialToBlink() const noexcept { return materialToBlink; }
    const Engine::Color& StartColor() const noexcept { return startColor; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

protected:
    void OnDestroy() override;

private:
    void StopBlink();

    Engine::Color startColor;
    std::shared_ptr<Engine::Material> materialToBlink;
    Engine::Ref<Grinders::Grinder> contactingGrinder;

    BRINDLE_FIELDS(GrindLimitBlink)
};
BRINDLE_TYPE(GrindLimitBlink, "Brindle.Grinding.Limit", "GrindLimitBlink", Bases<Engine::Behaviour>);

} // namespace Brindle::Grinding::Limit
