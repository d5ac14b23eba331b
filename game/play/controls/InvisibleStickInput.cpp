/*
 * Turns presses on a touch zone into a touch, and the drag from its starting point into a
 * direction and a side power kept in touch. The component stays in the repository from Awake to
 * OnDestroy, shown or hidden. Show and Hide only enable or disable it, which adds or clears the
 * relay's listeners.
 */
#include "game/play/controls/InvisibleStickInput.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "game/play/controls/StickInputRepository.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"

#include <algorithm>

BRINDLE_COMPONENT(Brindle::Grinding::Input::InvisibleStickInput);

namespace Brindle::Grinding::Input {

namespace {

constexpr float kNormaliseEpsilon = 0.00001F;

} // namespace

void InvisibleStickInput::Show() {
    SetEnabled(true);
}

void InvisibleStickInput::Hide() {
    SetEnabled(false);
}

void InvisibleStickInput::Awake() {
    touch.SetEvents(Gx::Services::ServicesHub::Instance().GameEventService());
    StickInputRepository::Instance().Add(*this);
    isRegistered = true;
}

void InvisibleStickInput::OnDestroy() {
    if (isRegistered) {
        isRegistered = false;
        StickInputRepository::Instance().Remove(*this);
    }
}

void InvisibleStickInput::OnEnable() {
    if (Engine::EventTrigger* relay = touchZoneEventTrigger.Get()) {
        relay->AddEntry(Engine::EventTriggerType::PointerDown, [this](Engine::PointerEventData&) { BeginTouch(); });
        relay->AddEntry(Engine::EventTriggerType::PointerUp, [this](Engine::PointerEventData&) { EndTouch(); });
    }
    // A finger already down when the stick is shown sends no new press to the relay, so the touch
    // is begun here.
    if (Engine::Input::GetMouseButton(0)) {
        BeginTouch();
    }
}

void InvisibleStickInput::OnDisable() {
    if (Engine::EventTrigger* relay = touchZoneEventTrigger.Get()) {
        relay->ClearEntries();
    }
    // With the relay cleared, its pointer up can no longer end the touch.
    EndTouch();
}

void InvisibleStickInput::Update() {
    // The relay may report the same release; the second End does nothing.
    if (Engine::Input::GetMouseButtonUp(0)) {
        EndTouch();
    }
    const auto width = static_cast<float>(Engine::Screen::width());
    if (!(width > 0.0F)) {
        return;
    }
    // Both axes are divided by the width, so equal pixel drags push equally in either direction.
    const Engine::Vector3 moved = (Engine::Input::mousePosition() - startMousePosition) / width;
    const Engine::Vector2 delta(moved.x, moved.y);
    const float length = delta.magnitude();
    touch.SetDirection(length < kNormaliseEpsilon ? Engine::Vector2::zero : delta / length);
    const auto grindablesData = Brindle::Data::DataHub::Instance().Grindables();
    const float sensitivity = grindablesData == nullptr ? 0.0F : grindablesData->ControlSensitivity();
    // On a screen 1000 pixels wide, a drag of (300, 400) has length 0.5 and direction (0.6, 0.8).
    // Sensitivity 1.5 gives power 0.75; sensitivity 4 gives 2, clamped to 1.
    touch.SetSidePower(std::clamp(length * sensitivity, 0.0F, 1.0F));
}

void InvisibleStickInput::BeginTouch() {
    const Engine::Vector3 position = Engine::Input::mousePosition();
    // A press during a touch must not move the origin of the drag.
    if (touch.Begin()) {
        startMousePosition = position;
    }
}

void InvisibleStickInput::EndTouch() {
    touch.End();
}

} // namespace Brindle::Grinding::Input
