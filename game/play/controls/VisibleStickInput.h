#pragma once
// VisibleStickInput: the stick with a knob that follows the finger inside a circular area (the knob container;
// half its width is the radius).
//
// - Awake / OnDestroy: as the invisible stick (event hub, repository).
// - OnEnable: adds three entries to the stick's relay: pointer down -> touch begin; drag -> drag step; pointer up
//   -> knob back to (0, 0, 0), then touch end. OnDisable clears the entries, puts the knob back and ends the touch.
//   Show() activates the stick's whole object, Hide() deactivates it.
// - Drag step: the offset of the pointer from where the press began, measured in the knob container's own units
//   (both screen points are carried into the container's plane through its canvas, so a canvas scaled to the
//   screen gives the same push for the same share of the stick on every screen). A zero offset (squared length
//   below 1e-10) sets the side power to 0 and leaves the knob where it is. Otherwise direction = the offset
//   normalised, v = the offset, or direction * r when longer than r, side power = |v| / r, and the knob's local
//   position = (v.x, v.y, 0): the knob never leaves the area, and on its rim the side power is 1. Without a knob
//   container, or with a zero-width one, the step does nothing.
//
// Content fields: "knobRoot" (the knob's RectTransform, a child of the container), "knobEventTrigger" (the stick's
// EventTrigger), "knobContainer" (the circular area's RectTransform).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventTrigger.h"
#include "game/play/controls/IStickInput.h"
#include "game/play/controls/StickTouch.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Brindle::Grinding::Input {

class VisibleStickInput final : public Engine::Behaviour, public IStickInput {
public:
    BRINDLE_OBJECT(VisibleStickInput)

    Engine::Ref<Engine::RectTransform> knobRoot;
    Engine::Ref<Engine::EventTrigger> knobEventTrigger;
    Engine::Ref<Engine::RectTransform> knobContainer;

    bool IsTouching() const override { return touch.IsTouching(); }
    bool IsDragging() const override { return touch.IsDragging(); }
    float SidePower() const override { return touch.SidePower(); }
    Engine::Vector2 Direction() const override { return touch.Direction(); }
    Gx::Services::Ua::InputMode Mode() const override { return Gx::Services::Ua::InputMode::VisibleStick; }
    void Show() override;
    void Hide() override;

    // The drag step for a pointer now at `position` that went down at `pressPosition` (screen pixels).
    void Drag(Engine::Vector2 position, Engine::Vector2 pressPosition);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BeginTouch();
    void EndTouch();
    void ResetKnob();
    // The screen point in the knob container's local plane; false when it cannot be carried there.
    bool ToContainer(Engine::Vector2 screenPoint, Engine::Vector2& local) const;

    StickTouch touch;
    bool isRegistered = false;

    BRINDLE_FIELDS(VisibleStickInput, BRINDLE_FIELD(knobRoot), BRINDLE_FIELD(knobEventTrigger),
                   BRINDLE_FIELD(knobContainer))
};
BRINDLE_TYPE(VisibleStickInput, "Brindle.Grinding.Input", "VisibleStickInput", Bases<Engine::Behaviour>);

} // namespace Brindle::Grinding::Input
