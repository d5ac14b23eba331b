#pragma once
// ControlModeExtension: a control mode's stick widget, steering and tuning-menu label. Values outside the
// enumeration give None input and grinding modes; GetRussian refuses them with Runtime::ArgumentOutOfRangeError
// ("controlMode").
//
// Thread: any.

#include "game/services/abtest/ControlMode.h"

#include <string>

namespace Gx::Services::AbTest::ControlModeExtension {

Ua::InputMode GetInputMode(ControlMode controlMode);
Ua::Grinding::GrindingMode GetGrindingMode(ControlMode controlMode);
std::string GetRussian(ControlMode controlMode);

} // namespace Gx::Services::AbTest::ControlModeExtension
