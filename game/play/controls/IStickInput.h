#pragma once
// IStickInput: one touch stick of the grind, as the grind controls read it. A stick is touching while a finger is
// down on it and dragging while it is touching and its side power is above 0. SidePower (0 .. 1: how far the finger
// pushes) and Direction (length 1, screen axes: x right, y up) are meaningful only while dragging and fail with
// Runtime::InvalidOperationError otherwise, so readers test IsDragging first. Mode names the kind of the stick;
// Show and Hide make it take part in the grind or not (StickInputRepository shows the sticks of the active mode).
//
// Thread: the main thread only.

#include "engine/core/math/Vector2.h"
#include "game/services/abtest/ControlMode.h"

namespace Brindle::Grinding::Input {

class IStickInput {
public:
    virtual ~IStickInput() = default;

    virtual bool IsTouching() const = 0;
    virtual bool IsDragging() const = 0;
    virtual float SidePower() const = 0;
    virtual Engine::Vector2 Direction() const = 0;
    virtual Gx::Services::Ua::InputMode Mode() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    IStickInput() = default;
    IStickInput(const IStickInput&) = default;
    IStickInput& operator=(const IStickInput&) = default;
};

} // namespace Brindle::Grinding::Input
