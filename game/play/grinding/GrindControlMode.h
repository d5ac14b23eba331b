#pragma once
// GrindControlMode: which control mode the grind runs in now. Resolve() answers the override when one is set, else
// the A/B record's controlMode (its built-in InvisibleStick while no A/B service answers). The override is the
// tuning menu's choice of the control mode (SetOverride): setting or clearing it first lets the installed controls
// follow it with their input (IGrindControls::RefreshInput: the stick registry shows the mode's stick), then raises
// Changed(), so that the grindable being ground switches its controls at once.
//
// It sits with the grindable, below the controls: the grindable's root and its limit blink read the mode, and the
// controls (game/play/controls/) reach the grindable's side only through IGrindControls.
//
// Thread: the main thread only.

#include "game/services/abtest/ControlMode.h"
#include "runtime/Event.h"

#include <optional>

namespace Brindle::Grinding {

class GrindControlMode final {
public:
    GrindControlMode() = delete;

    static Gx::Services::AbTest::ControlMode Resolve();
    static void SetOverride(std::optional<Gx::Services::AbTest::ControlMode> controlMode);
    static Runtime::Event<>& Changed();
};

} // namespace Brindle::Grinding
