#include "game/play/grinding/IGrindControls.h"

#include "runtime/Errors.h"

namespace Brindle::Grinding {

namespace {

// A function's static, so that an installation from another file's static initialisation finds it made.
const IGrindControls*& Slot() {
    static const IGrindControls* installed = nullptr;
    return installed;
}

} // namespace

void IGrindControls::Install(const IGrindControls& controls) {
    Slot() = &controls;
}

const IGrindControls& IGrindControls::Installed() {
    if (Slot() == nullptr) {
        throw Runtime::InvalidOperationError("No grind controls are installed.");
    }
    return *Slot();
}

} // namespace Brindle::Grinding
