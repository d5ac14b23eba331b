#pragma once
// The grind stick input: one finger steers the grindable through a touch stick of one of two kinds, read by the
// grind controls through the process-wide StickInputRepository.
//
// Main types: IStickInput (what a stick answers), InvisibleStickInput (a transparent touch zone that measures the
// drag from where the finger went down, in screen widths), VisibleStickInput (a knob that follows the finger inside
// a circular area, in the area's own canvas units), StickInputRepository (shows the sticks of the control mode in
// force, hides the others and hands out the active one).
//
// Both sticks raise GrindEvents.TouchBegan when a touch begins and GrindEvents.TouchEnded when it ends (each once
// per touch). A stick goes idle -> touching (TouchBegan) -> dragging while its side power is above 0 -> idle
// (TouchEnded).
//
// Thread: the main thread only (pointer events, frame updates, the repository's refresh).

#include "engine/core/math/Vector2.h"
#include "game/services/abtest/ControlMode.h"

namespace Brindle::Grinding::Input {

class IStickInput {
public:
    virtual ~IStickInput() = default;

    // A finger is down on the stick.
    virtual bool IsTouching() const = 0;
    // IsTouching and the side power is above 0.
    virtual bool IsDragging() const = 0;
    // How far the finger pushes, 0 .. 1. Runtime::InvalidOperationError unless IsDragging.
    virtual float SidePower() const = 0;
    // The push direction, length 1, screen axes (x right, y up). Runtime::InvalidOperationError unless IsDragging.
    virtual Engine::Vector2 Direction() const = 0;
    // The kind of the stick.
    virtual Gx::Services::Ua::InputMode Mode() const = 0;
    // Make the stick take part (it hears touches and raises the touch events) or not.
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    IStickInput() = default;
    IStickInput(const IStickInput&) = default;
    IStickInput& operator=(const IStickInput&) = default;
};

} // namespace Brindle::Grinding::Input
