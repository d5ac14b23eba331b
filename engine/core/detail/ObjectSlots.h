#pragma once
// ObjectSlots: the table behind the weak handles (Ref.h). Every live engine object holds one slot of the running
// world's table, and the slot holds the object's instance id; a handle keeps the slot and the id, and its target
// is alive exactly while that slot still holds that id. Destruction (the moment the object starts to read as
// destroyed) empties the slot, and a later object may take it over with its own id.
//
// The instance id serves as the slot's generation: ids are never reused while the process runs (Object.h), so a
// handle to a destroyed object can never match the slot's new occupant, nor one of a later world's objects (each
// world has its own table, which the world makes current for its life). With no world running every handle
// reads as none.
//
// Internal to the engine. Thread: the main thread only.

#include <cstdint>
#include <vector>

namespace Engine::Detail {

class ObjectSlots {
public:
    // The slot of no object: of a null handle, of an object destroyed or made with no world running.
    static constexpr std::uint32_t kNone = 0xFFFFFFFFU;

    ObjectSlots() = default;
    ObjectSlots(const ObjectSlots&) = delete;
    ObjectSlots& operator=(const ObjectSlots&) = delete;
    ~ObjectSlots();

    // Makes the table the one objects and handles use (nullptr: none); the world does so for its life.
    static void MakeCurrent(ObjectSlots* table) noexcept { current_ = table; }

    // A free slot of the current table, now holding id; kNone when no table is current.
    static std::uint32_t Acquire(std::int32_t id);
    // Frees the slot that holds id (nothing when it does not hold id, or for kNone).
    static void Release(std::uint32_t slot, std::int32_t id) noexcept;

    static bool IsLive(std::uint32_t slot, std::int32_t id) noexcept {
        const ObjectSlots* table = current_;
        return table != nullptr && slot < table->ids_.size() && table->ids_[slot] == id;
    }

private:
    static inline ObjectSlots* current_ = nullptr;

    // The id held by each slot; 0 for a free one (ids start at 1).
    std::vector<std::int32_t> ids_;
    std::vector<std::uint32_t> free_;
};

} // namespace Engine::Detail
