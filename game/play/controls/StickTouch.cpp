/*
 * Holds one touch between Begin and End and raises an event at each real change, so repeated calls
 * raise nothing.
 */
#include "game/play/controls/StickTouch.h"

#include "runtime/Errors.h"

namespace Brindle::Grinding::Input {

bool StickTouch::Begin() {
    if (isTouching) {
        return false;
    }
    sidePower = 0.0F;
    isTouching = true;
    direction = Engine::Vector2::zero;
    // Raised last, so a listener that reads the touch finds it already begun and reset.
    if (gameEvents != nullptr) {
        gameEvents->GetGrindEvents().BeginTouch();
    }
    return true;
}

void StickTouch::End() {
    if (!isTouching) {
        return;
    }
    // Power and direction keep their last values; the cleared flag blocks reading them until Begin
    // resets both.
    isTouching = false;
    if (gameEvents != nullptr) {
        gameEvents->GetGrindEvents().EndTouch();
    }
}

float StickTouch::SidePower() const {
    if (!IsDragging()) {
        throw Runtime::InvalidOperationError("The stick is not dragging.");
    }
    return sidePower;
}

Engine::Vector2 StickTouch::Direction() const {
    if (!IsDragging()) {
        throw Runtime::InvalidOperationError("The stick is not dragging.");
    }
    return direction;
}

} // namespace Brindle::Grinding::Input
