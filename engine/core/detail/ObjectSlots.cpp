#include "engine/core/detail/ObjectSlots.h"

namespace Engine::Detail {

ObjectSlots::~ObjectSlots() {
    if (current_ == this) {
        current_ = nullptr;
    }
}

std::uint32_t ObjectSlots::Acquire(std::int32_t id) {
    ObjectSlots* table = current_;
    if (table == nullptr) {
        return kNone;
    }
    std::uint32_t slot = 0;
    if (table->free_.empty()) {
        slot = static_cast<std::uint32_t>(table->ids_.size());
        table->ids_.push_back(id);
        // Room for every slot to be freed, so that Release never allocates.
        table->free_.reserve(table->ids_.capacity());
    } else {
        slot = table->free_.back();
        table->free_.pop_back();
        table->ids_[slot] = id;
    }
    return slot;
}

void ObjectSlots::Release(std::uint32_t slot, std::int32_t id) noexcept {
    ObjectSlots* table = current_;
    if (table == nullptr || !IsLive(slot, id)) {
        return;
    }
    table->ids_[slot] = 0;
    // Acquire keeps room for every slot in the free list, so this push does not allocate.
    table->free_.push_back(slot);
}

} // namespace Engine::Detail
