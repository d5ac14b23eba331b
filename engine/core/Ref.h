#pragma once
// Ref<T>: a weak handle to an engine object (a game object, a component, or a component seen through an
// interface it implements, which need not derive from Engine::Object). Everything that keeps a scene reference
// across frames keeps a Ref, never a raw pointer.
//
// Liveness. A handle to a destroyed target reads as none: operator bool is false, Get() gives nullptr, comparing
// with nullptr gives true, and -> or * throws Runtime::ObjectDisposedError. A handle to a target whose Destroy is
// still pending reads as live. A handle made before any world exists, or to an object of a world that has
// ended, reads as none too.
//
// Identity. A handle is the target's instance id (Object::GetInstanceID) and its slot in the world's handle
// table (detail/ObjectSlots.h), beside the pointer. Two handles are equal when they were made for the same object
// (through any of its types), whether it lives or not: a handle stays equal to itself after its target dies, and
// handles to two different destroyed objects are unequal. A null handle (default, nullptr, Reset) equals only
// null handles; a handle whose target died is not a null handle, though it reads as none. Handles hash by the
// same identity, so they can key unordered maps and sets (std::hash<Ref<T>>).
//
// Cost. A handle is 16 bytes, trivially copied (no count to bump, nothing allocated per object or handle). Get()
// is one look into the table: the slot's entry holds the instance id of the object that has the slot now, and
// the target is alive exactly while that is this handle's id. Ids are never reused while the process runs, so a
// slot taken over by a later object, or a later world's table, never makes a stale handle read as live. Making a
// handle from an interface pointer costs one dynamic_cast to find the object behind it.
//
// Thread: the main thread only (the table is read and written by the main thread without locks).

#include "engine/core/Object.h"
#include "engine/core/detail/ObjectSlots.h"
#include "runtime/Errors.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace Engine {

template <class T> class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {} // NOLINT(google-explicit-constructor): a null handle reads like null
    Ref(T* target)                  // NOLINT(google-explicit-constructor): handles are made from raw pointers
    {
        const Object* object = ObjectOf(target);
        if (object != nullptr) {
            target_ = target;
            id_ = object->instanceId_;
            slot_ = object->slot_;
        }
    }
    // Derived to base, like raw pointers. Only a live pointer is converted: the conversion may read the object (a
    // virtual base), whose memory is gone once it is destroyed. The identity goes on either way.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) noexcept // NOLINT(google-explicit-constructor)
        : target_(other.Get()), id_(other.id_), slot_(other.slot_) {}

    // The target, or nullptr once it is destroyed.
    T* Get() const noexcept { return Detail::ObjectSlots::IsLive(slot_, id_) ? target_ : nullptr; }
    explicit operator bool() const noexcept { return Get() != nullptr; }

    // Access to a destroyed (or null) target throws Runtime::ObjectDisposedError.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    void Reset() noexcept { *this = Ref(); }

    // The same object, alive or not (see Identity above).
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.id_ == b.id_; }
    // Liveness: true for a null handle and for one whose target is destroyed.
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }

private:
    template <class U> friend class Ref;
    friend struct std::hash<Ref>;

    static const Object* ObjectOf(const T* target) {
        if (target == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<const Object*>(target);
        }
    }

    T* Checked() const {
        T* target = Get();
        if (target == nullptr) {
            throw Runtime::ObjectDisposedError("", "The referenced engine object has been destroyed.");
        }
        return target;
    }

    T* target_ = nullptr;
    // The target's instance id (0: a null handle; ids start at 1) and its slot in the handle table.
    std::int32_t id_ = 0;
    std::uint32_t slot_ = Detail::ObjectSlots::kNone;
};

} // namespace Engine

template <class T> struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& handle) const noexcept {
        return std::hash<std::int32_t>{}(handle.id_);
    }
};
