#pragma once
// HandleTable: the process-wide table that keeps an object alive under an opaque pointer-sized value that native
// code can hold (namespace Modules::Zellum::InteropServices). A registration holds its object strongly until it
// is released, so native code may keep the value while nothing else refers to the object.
//
// A value is never 0 and is never given out twice: it carries the slot of the registration and a count of the
// slot's uses, so a released value finds nothing even after its slot serves a new registration.
//
// Every operation takes the table's lock. Lock() gives the operations under one hold of it, for callers that must
// look up and release (or register and remember) in one step, with nothing in between on another thread; the
// same lock then guards what such callers keep about their registrations (CallbackWrapper's handle).
//
// Thread safety: any thread. Nothing is called back under the lock, not even an object's destructor; the lock is
// not re-entrant, so code holding an Access must not use the table otherwise on the same thread.

#include "runtime/Object.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Modules::Zellum::InteropServices {

class HandleTable {
public:
    // The table's operations while its lock is held (see Lock).
    class Access {
    public:
        // Registers `target` (not null: ArgumentNullError("target")); its new value.
        std::intptr_t Alloc(std::shared_ptr<Runtime::Object> target);
        // The object registered under `handle`; none for 0 or a value that is not a live registration.
        std::shared_ptr<Runtime::Object> Target(std::intptr_t handle) const;
        // Releases the registration and gives its object (none when `handle` was no registration), so that the
        // object's last owner, should that be the table, lets go of it after the lock is released.
        std::shared_ptr<Runtime::Object> Free(std::intptr_t handle);
        // The number of live registrations.
        int Count() const;

    private:
        friend class HandleTable;
        explicit Access(HandleTable& table) : table_(&table), lock_(table.mutex_) {}

        HandleTable* table_;
        std::unique_lock<std::mutex> lock_;
    };

    HandleTable() = default;
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    // The process's table.
    static HandleTable& Instance();

    Access Lock() { return Access(*this); }

    std::intptr_t Alloc(std::shared_ptr<Runtime::Object> target) { return Lock().Alloc(std::move(target)); }
    std::shared_ptr<Runtime::Object> Target(std::intptr_t handle) { return Lock().Target(handle); }
    // Whether `handle` was a registration.
    bool Free(std::intptr_t handle) {
        const std::shared_ptr<Runtime::Object> released = Lock().Free(handle);
        return released != nullptr;
    }
    int Count() { return Lock().Count(); }

private:
    struct Slot {
        std::shared_ptr<Runtime::Object> target;
        // Incremented on every release, so that an old value of the slot no longer matches.
        std::uint32_t generation = 1;
    };

    // The live slot of `handle`, or null.
    Slot* Find(std::intptr_t handle);

    std::mutex mutex_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    int count_ = 0;
};

} // namespace Modules::Zellum::InteropServices
