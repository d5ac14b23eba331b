/*
 * Stores an optional override of the control mode for the whole process and resolves it against
 * the A/B record on each call, so nothing is cached here.
 */
#include "game/play/grinding/GrindControlMode.h"

#include "game/play/grinding/IGrindControls.h"
#include "game/services/abtest/AbTestServiceExtension.h"

namespace Brindle::Grinding {

namespace {

// A static inside the function, so the value exists from its first use, whatever the start-up
// order of other statics.
std::optional<Gx::Services::AbTest::ControlMode>& Override() {
    static std::optional<Gx::Services::AbTest::ControlMode> value;
    return value;
}

} // namespace

Gx::Services::AbTest::ControlMode GrindControlMode::Resolve() {
    if (Override().has_value()) {
        return *Override();
    }
    return Gx::Services::AbTestServiceExtension::GetAbTestDataOrDefaults()->controlMode;
}

void GrindControlMode::SetOverride(std::optional<Gx::Services::AbTest::ControlMode> controlMode) {
    Override() = controlMode;
    IGrindControls::Installed().RefreshInput();
    Changed().Invoke();
}

Runtime::Event<>& GrindControlMode::Changed() {
    static Runtime::Event<> changed;
    return changed;
}

} // namespace Brindle::Grinding
