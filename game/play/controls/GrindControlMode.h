#pragma once
// GrindControlMode: which control mode the grind runs in now. Resolve() answers the override when one is set, else
// the A/B record's controlMode (its built-in InvisibleStick while no A/B service answers). The override is the
// tuning menu's choice of the control mode (SetOverride); Changed() is raised whenever it is set or cleared, so that
// the grindable being ground switches its controls at once, and the stick registry refreshes its sticks (it reads
// the A/B record's mode; the override reaches it with the tuning menu's input group).
//
// Thread: the main thread only.

#include "game/services/abtest/ControlMode.h"
#include "runtime/Event.h"

#include <optional>

namespace Brindle::Grinding::Controls {

class GrindControlMode final {
public:
    GrindControlMode() = delete;

    static Gx::Services::AbTest::ControlMode Resolve();
    static void SetOverride(std::optional<Gx::Services::AbTest::ControlMode> controlMode);
    static Runtime::Event<>& Changed();
};

} // namespace Brindle::Grinding::Controls
