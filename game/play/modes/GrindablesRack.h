#pragma once
// GrindablesRack: the rack a boss level parks its ground grindables on (the template
// "Prefabs/Objects/Objects_rack_00"). slots are its places in order; Initialize(slotsUsed) says how many the level
// uses, and GetSlot(index) answers slot (slots count - slotsUsed) / 2 + index, so that the used slots sit in the
// middle. An index below 0 or at slotsUsed or beyond, slotsUsed of 0 or less, or a slot the rack does not have,
// fails with Runtime::ArgumentOutOfRangeError ("index").
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <vector>

namespace Brindle::Modes::Boss {

class GrindablesRack final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(GrindablesRack)

    void Initialize(std::int32_t newSlotsUsed) { slotsUsed = newSlotsUsed; }
    Engine::Transform* GetSlot(std::int32_t index) const;
    // The slot GetSlot(index) takes of `count` with `used` of them in use (the same failures).
    static std::int32_t SlotIndex(std::int32_t count, std::int32_t used, std::int32_t index);
    std::int32_t SlotsUsed() const noexcept { return slotsUsed; }

    std::vector<Engine::Ref<Engine::Transform>> slots;

private:
    std::int32_t slotsUsed = 0;

    BRINDLE_FIELDS(GrindablesRack, BRINDLE_FIELD(slots))
};
BRINDLE_TYPE(GrindablesRack, "Brindle.Modes.Boss", "GrindablesRack", Bases<Engine::Behaviour>);

} // namespace Brindle::Modes::Boss
