/*
 * Slots live in a vector and are addressed by encoded values, never by pointers handed outside.
 * Alloc takes a released slot or appends one, and encodes its index and generation; Target and
 * Free go back through Find, which rejects whatever does not match a live slot. Find takes no lock
 * itself: it relies on the Access that calls it.
 */
#include "host/interop/HandleTable.h"

#include "runtime/Errors.h"

#include <utility>

namespace Modules::Zellum::InteropServices {

namespace {

// A value is the slot's index plus one in the low 32 bits and the slot's generation in the high ones; on a
// platform whose pointers are 32 bits wide the generation has 12 bits and the index 20 (a million registrations).
constexpr bool WidePointers = sizeof(std::intptr_t) >= 8;
constexpr unsigned IndexBits = WidePointers ? 32U : 20U;
constexpr std::uint64_t IndexMask = (std::uint64_t{1} << IndexBits) - 1U;
// The mask leaves the top bit clear (31 bits above 32, or 11 above 20), so values stay positive
// and Find can reject anything from 0 down.
constexpr std::uint64_t GenerationMask = WidePointers ? 0x7FFFFFFFU : 0x7FFU;

// With 64-bit pointers, index 0 in generation 1 gives 0x100000001.
std::intptr_t Encode(std::uint32_t index, std::uint32_t generation) {
    const std::uint64_t value = ((generation & GenerationMask) << IndexBits) | (std::uint64_t{index} + 1U);
    return static_cast<std::intptr_t>(value);
}

} // namespace

HandleTable& HandleTable::Instance() {
    static HandleTable table;
    return table;
}

HandleTable::Slot* HandleTable::Find(std::intptr_t handle) {
    if (handle <= 0) {
        return nullptr;
    }
    const auto value = static_cast<std::uint64_t>(handle);
    const std::uint64_t position = value & IndexMask;
    if (position == 0 || position > slots_.size()) {
        return nullptr;
    }
    Slot& slot = slots_[static_cast<std::size_t>(position - 1U)];
    // An empty slot already carries its next generation, so the target test is needed to refuse
    // that value before Alloc issues it.
    if (slot.target == nullptr || (value >> IndexBits) != (slot.generation & GenerationMask)) {
        return nullptr;
    }
    return &slot;
}

std::intptr_t HandleTable::Access::Alloc(std::shared_ptr<Runtime::Object> target) {
    if (!target) {
        throw Runtime::ArgumentNullError("target");
    }
    HandleTable& table = *table_;
    std::uint32_t index = 0;
    if (!table.free_.empty()) {
        index = table.free_.back();
        table.free_.pop_back();
    } else {
        // The last index allowed is IndexMask - 1; one more, plus one, would spill into the
        // generation bits.
        if (table.slots_.size() >= IndexMask) {
            throw Runtime::InvalidOperationError("The handle table is full.");
        }
        index = static_cast<std::uint32_t>(table.slots_.size());
        table.slots_.emplace_back();
    }
    Slot& slot = table.slots_[index];
    slot.target = std::move(target);
    ++table.count_;
    return Encode(index, slot.generation);
}

std::shared_ptr<Runtime::Object> HandleTable::Access::Target(std::intptr_t handle) const {
    const Slot* slot = table_->Find(handle);
    return slot != nullptr ? slot->target : nullptr;
}

std::shared_ptr<Runtime::Object> HandleTable::Access::Free(std::intptr_t handle) {
    Slot* slot = table_->Find(handle);
    if (slot == nullptr) {
        return nullptr;
    }
    std::shared_ptr<Runtime::Object> released = std::move(slot->target);
    slot->target = nullptr;
    ++slot->generation;
    // The slot's offset in the vector is its index. Alloc takes the newest entry first, so freeing
    // 0x100000001 makes the next value 0x200000001.
    table_->free_.push_back(static_cast<std::uint32_t>(slot - table_->slots_.data()));
    --table_->count_;
    return released;
}

int HandleTable::Access::Count() const {
    return table_->count_;
}

} // namespace Modules::Zellum::InteropServices
