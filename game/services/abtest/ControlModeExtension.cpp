/*
 * Three independent switches translate a control mode into a widget, a steering mode and a label,
 * keeping no state. None of them has a default label, so a compiler can warn when a new mode lacks
 * a case. The statement after each switch handles numbers that match no enumerator.
 */
#include "game/services/abtest/ControlModeExtension.h"

#include "runtime/Errors.h"

namespace Gx::Services::AbTest::ControlModeExtension {

using Ua::InputMode;
using Ua::Grinding::GrindingMode;

InputMode GetInputMode(ControlMode controlMode) {
    switch (controlMode) {
    case ControlMode::InvisibleStick:
    // The automatic modes still need a stick: AutoRotate gives InvisibleStick here and AutoRotate
    // in GetGrindingMode.
    case ControlMode::AutoRotate:
    case ControlMode::AutoRotateAndTilt:
        return InputMode::InvisibleStick;
    case ControlMode::VisibleStick:
        return InputMode::VisibleStick;
    case ControlMode::None:
        break;
    }
    return InputMode::None;
}

GrindingMode GetGrindingMode(ControlMode controlMode) {
    switch (controlMode) {
    case ControlMode::InvisibleStick:
    // The two stick modes steer alike and differ only in the widget chosen by GetInputMode.
    case ControlMode::VisibleStick:
        return GrindingMode::Manual;
    case ControlMode::AutoRotate:
        return GrindingMode::AutoRotate;
    case ControlMode::AutoRotateAndTilt:
        return GrindingMode::AutoRotateAndTilt;
    case ControlMode::None:
        break;
    }
    return GrindingMode::None;
}

std::string GetRussian(ControlMode controlMode) {
    switch (controlMode) {
    case ControlMode::None:
        return "Выключено";
    case ControlMode::InvisibleStick:
        return "Невидимый джойстик";
    case ControlMode::VisibleStick:
        return "Видимый джойстик";
    case ControlMode::AutoRotate:
        return "Автовращение";
    case ControlMode::AutoRotateAndTilt:
        return "Автовращение и автонаклон";
    }
    // None has its own label above, so only a number cast into the enumeration, such as 7, gets
    // here.
    throw Runtime::ArgumentOutOfRangeError("controlMode");
}

} // namespace Gx::Services::AbTest::ControlModeExtension
