#pragma once
// GrindControlMode: which control mode the grind runs in now. Resolve() answers the override when one is set, else
// the A/B record's controlMode (its built-in InvisibleStick while no A/B service answers). The override is the
// tuning menu's choice of the control mode (SetOverride; nothing clears it); Changed() is raised whenever it is set
// or cleared, so that the stick registry and the grindable being ground switch at once.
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
