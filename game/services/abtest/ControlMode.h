#pragma once
// The control modes of the grind: ControlMode, the remote-tested choice, and the two things it decides: the stick
// widget (InputMode) and how the grindable is steered (GrindingMode). ControlModeExtension maps between them.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Gx::Services::AbTest {

enum class ControlMode : std::int32_t {
    None = 0,
    InvisibleStick = 1,
    VisibleStick = 2,
    AutoRotate = 3,
    AutoRotateAndTilt = 4
};
BRINDLE_ENUM(ControlMode, "Gx.Services.AbTest", "ControlMode", None, InvisibleStick, VisibleStick, AutoRotate,
             AutoRotateAndTilt);

} // namespace Gx::Services::AbTest

namespace Gx::Services::Ua {

enum class InputMode : std::int32_t { None = 0, InvisibleStick = 1, VisibleStick = 2 };
BRINDLE_ENUM(InputMode, "Gx.Services.Ua", "InputMode", None, InvisibleStick, VisibleStick);

} // namespace Gx::Services::Ua

namespace Gx::Services::Ua::Grinding {

enum class GrindingMode : std::int32_t { None = 0, Manual = 1, AutoRotate = 2, AutoRotateAndTilt = 3 };
BRINDLE_ENUM(GrindingMode, "Gx.Services.Ua.Grinding", "GrindingMode", None, Manual, AutoRotate, AutoRotateAndTilt);

} // namespace Gx::Services::Ua::Grinding
