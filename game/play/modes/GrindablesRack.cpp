/*
 * Maps the index of a used slot to a place on the rack, with one calculation that checks the range
 * before a slot is read.
 */
#include "game/play/modes/GrindablesRack.h"

#include "engine/assets/ComponentRegistry.h"
#include "runtime/Errors.h"

namespace Brindle::Modes::Boss {

std::int32_t GrindablesRack::SlotIndex(std::int32_t count, std::int32_t used, std::int32_t index) {
    // Example: 7 slots with 4 used start at (7 - 4) / 2 = 1, so indices 0 to 3 take slots 1 to 4.
    const std::int32_t slot = (count - used) / 2 + index;
    if (used <= 0 || index < 0 || index >= used || slot < 0 || slot >= count) {
        throw Runtime::ArgumentOutOfRangeError("index");
    }
    return slot;
}

Engine::Transform* GrindablesRack::GetSlot(std::int32_t index) const {
    const auto count = static_cast<std::int32_t>(slots.size());
    return slots[static_cast<std::size_t>(SlotIndex(count, slotsUsed, index))].Get();
}

} // namespace Brindle::Modes::Boss

BRINDLE_COMPONENT(Brindle::Modes::Boss::GrindablesRack);
