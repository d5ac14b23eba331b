/*
 * Connects pointer events on the knob to a StickTouch and to the knob's position on screen. While
 * enabled, the relay's entries lead to BeginTouch, Drag and EndTouch; Drag turns screen points
 * into a direction and a power from 0 to 1, which the grind controls read through the repository.
 * Disabling the object in the middle of a touch ends that touch too.
 */
#include "game/play/controls/VisibleStickInput.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/play/controls/StickInputRepository.h"
#include "game/services/ServicesHub.h"

BRINDLE_COMPONENT(Brindle::Grinding::Input::VisibleStickInput);

namespace Brindle::Grinding::Input {

namespace {

// A squared length, so offsets shorter than 0.00001 units count as no push and are not normalised.
constexpr float kZeroOffsetSqr = 1e-10F;

} // namespace

void VisibleStickInput::Show() {
    gameObject()->SetActive(true);
}

void VisibleStickInput::Hide() {
    gameObject()->SetActive(false);
}

void VisibleStickInput::Awake() {
    touch.SetEvents(Gx::Services::ServicesHub::Instance().GameEventService());
    // The events are set first because Add refreshes the mode and may show or hide this stick at
    // once. The flag follows Add, so a stick whose Add threw is not removed on destruction.
    StickInputRepository::Instance().Add(*this);
    isRegistered = true;
}

void VisibleStickInput::OnDestroy() {
    if (isRegistered) {
        isRegistered = false;
        StickInputRepository::Instance().Remove(*this);
    }
}

void VisibleStickInput::OnEnable() {
    if (Engine::EventTrigger* relay = knobEventTrigger.Get()) {
        relay->AddEntry(Engine::EventTriggerType::PointerDown, [this](Engine::PointerEventData&) { BeginTouch(); });
        relay->AddEntry(Engine::EventTriggerType::Drag, [this](Engine::PointerEventData& eventData) {
            Drag(eventData.position, eventData.pressPosition);
        });
        relay->AddEntry(Engine::EventTriggerType::PointerUp, [this](Engine::PointerEventData&) {
            ResetKnob();
            EndTouch();
        });
    }
}

// Hiding the stick lands here, possibly with the finger still down. The entries are gone by then,
// so no pointer-up would close the touch; EndTouch does it and has no effect when none is open.
void VisibleStickInput::OnDisable() {
    if (Engine::EventTrigger* relay = knobEventTrigger.Get()) {
        relay->ClearEntries();
    }
    ResetKnob();
    EndTouch();
}

void VisibleStickInput::Drag(Engine::Vector2 position, Engine::Vector2 pressPosition) {
    const Engine::RectTransform* container = knobContainer.Get();
    if (container == nullptr) {
        return;
    }
    // Both points in the container's plane, so the offset, the radius and the knob's place share its units.
    Engine::Vector2 now;
    Engine::Vector2 pressed;
    if (!ToContainer(position, now) || !ToContainer(pressPosition, pressed)) {
        return;
    }
    const Engine::Vector2 offset = now - pressed;
    if (offset.sqrMagnitude() < kZeroOffsetSqr) {
        touch.SetSidePower(0.0F);
        return;
    }
    const float radius = 0.5F * container->rect().width;
    // Written as a negation so that a radius that is not a number is turned away as well.
    if (!(radius > 0.0F)) {
        return;
    }
    const Engine::Vector2 direction = offset.normalized();
    // With radius 50, an offset of (60, 80) is 100 long and is cut to (30, 40), power 1; an offset
    // of (15, 20) is kept and gives 25 / 50 = 0.5.
    const Engine::Vector2 knob = offset.magnitude() > radius ? direction * radius : offset;
    touch.SetDirection(direction);
    touch.SetSidePower(knob.magnitude() / radius);
    if (Engine::RectTransform* knobRect = knobRoot.Get()) {
        knobRect->transform()->SetLocalPosition(Engine::Vector3(knob.x, knob.y, 0.0F));
    }
}

bool VisibleStickInput::ToContainer(Engine::Vector2 screenPoint, Engine::Vector2& local) const {
    Engine::RectTransform* container = knobContainer.Get();
    Engine::Canvas* canvas = container == nullptr ? nullptr : container->GetComponentInParent<Engine::Canvas>();
    // Covers a missing container as well as a container without a canvas above it.
    if (canvas == nullptr) {
        return false;
    }
    return canvas->rootCanvas()->ScreenPointToLocal(*container, screenPoint, local);
}

void VisibleStickInput::ResetKnob() {
    if (Engine::RectTransform* knobRect = knobRoot.Get()) {
        knobRect->transform()->SetLocalPosition(Engine::Vector3(0.0F, 0.0F, 0.0F));
    }
}

void VisibleStickInput::BeginTouch() {
    touch.Begin();
}

void VisibleStickInput::EndTouch() {
    touch.End();
}

} // namespace Brindle::Grinding::Input
