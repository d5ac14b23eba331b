#include "game/play/modes/GrindablesRack.h"

#include "engine/assets/ComponentRegistry.h"
#include "runtime/Errors.h"

namespace Brindle::Modes::Boss {

Engine::Transform* GrindablesRack::GetSlot(std::int32_t index) const {
    const auto count = static_cast<std::int32_t>(slots.size());
    const std::int32_t slot = (count - slotsUsed) / 2 + index;
    if (slotsUsed <= 0 || index < 0 || index >= slotsUsed || slot < 0 || slot >= count) {
        throw Runtime::ArgumentOutOfRangeError("index");
    }
    return slots[static_cast<std::size_t>(slot)].Get();
}

} // namespace Brindle::Modes::Boss

BRINDLE_COMPONENT(Brindle::Modes::Boss::GrindablesRack);
