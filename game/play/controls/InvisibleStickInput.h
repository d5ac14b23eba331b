#pragma once
// InvisibleStickInput: the stick without a picture: a transparent touch zone whose pointer relay begins a touch on
// a press, and the drag measured from where the primary pointer was when the touch began.
//
// - Awake: takes the game event hub and adds itself to the StickInputRepository; OnDestroy removes it.
// - OnEnable: adds two entries to the zone's relay (pointer down -> touch begin, pointer up -> touch end); when the
//   primary pointer is already down the touch begins at once. OnDisable clears the relay's entries and ends the
//   touch. Show() enables the component, Hide() disables it.
// - Every frame while enabled: a release of the primary pointer anywhere on the screen ends the touch; then
//   delta = (pointer position - start position) / screen width in pixels, direction = delta normalised (zero below
//   a length of 0.00001), side power = clamp01(|delta| * GrindablesData::ControlSensitivity()). With sensitivity s
//   the full push is a drag of 1/s screen widths. Without the grindables data the side power stays 0.
//
// Touch begin (nothing when already touching): side power 0, direction (0, 0), touching, the start position is the
// pointer's now, TouchBegan. Touch end (only when touching): not touching, TouchEnded.
//
// Content fields: "touchZoneEventTrigger" (the zone's EventTrigger).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/events/EventTrigger.h"
#include "game/play/controls/IStickInput.h"
#include "game/play/controls/StickTouch.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Brindle::Grinding::Input {

class InvisibleStickInput final : public Engine::Behaviour, public IStickInput {
public:
    BRINDLE_OBJECT(InvisibleStickInput)

    Engine::Ref<Engine::EventTrigger> touchZoneEventTrigger;

    bool IsTouching() const override { return touch.IsTouching(); }
    bool IsDragging() const override { return touch.IsDragging(); }
    float SidePower() const override { return touch.SidePower(); }
    Engine::Vector2 Direction() const override { return touch.Direction(); }
    Gx::Services::Ua::InputMode Mode() const override { return Gx::Services::Ua::InputMode::InvisibleStick; }
    void Show() override;
    void Hide() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void BeginTouch();
    void EndTouch();

    Engine::Vector3 startMousePosition;
    StickTouch touch;
    bool isRegistered = false;

    BRINDLE_FIELDS(InvisibleStickInput, BRINDLE_FIELD(touchZoneEventTrigger))
};
BRINDLE_TYPE(InvisibleStickInput, "Brindle.Grinding.Input", "InvisibleStickInput", Bases<Engine::Behaviour>);

} // namespace Brindle::Grinding::Input
