#pragma once
// TweenKey: an object seen as a tween's id or target. Any object can be one: an engine object (a component, a
// game object, a material), a plain object of the game (a service, a helper) or nothing.
//
// Identity. Two keys are equal when they name the same object: an engine object by its instance id (so a key
// made through any of its types, or after it was destroyed, still matches), any other object by its address
// (the most derived object's, for polymorphic types, so a pointer through a base names the same object).
//
// Life. A key knows whether its object still exists: an engine object while its weak handle reads as live, an
// object given by shared pointer while that pointer has owners; a plain object given by raw pointer cannot be
// watched and counts as alive (its owner kills its tweens when it goes). A tween whose id or target is no longer
// alive dies quietly at its next update. Give assets (materials) by shared pointer: they may come from the cache
// of an earlier engine loop, whose handles read as none.
//
// Thread: the main thread only (engine object handles are main-thread).

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

class TweenKey {
public:
    TweenKey() noexcept = default;
    TweenKey(std::nullptr_t) noexcept {} // NOLINT(google-explicit-constructor): no object

    template <class T>
    TweenKey(const T* pointer) // NOLINT(google-explicit-constructor): any object can be an id
    {
        Assign(pointer);
    }
    template <class T>
    TweenKey(const std::shared_ptr<T>& pointer) // NOLINT(google-explicit-constructor)
    {
        Assign(pointer.get());
        if (pointer) {
            life_ = std::weak_ptr<const void>(std::static_pointer_cast<const void>(pointer));
            watched_ = true;
        }
    }

    bool IsNone() const noexcept { return kind_ == Kind::None; }
    // Whether the object still exists (see Life above); true for no object.
    bool IsAlive() const noexcept;
    // The engine object behind the key while it lives, else nullptr (for log context).
    Object* object() const noexcept { return kind_ == Kind::Object ? object_.Get() : nullptr; }

    friend bool operator==(const TweenKey& a, const TweenKey& b) noexcept;

private:
    enum class Kind : unsigned char { None, Object, Address };

    template <class T> void Assign(const T* pointer) {
        if (pointer == nullptr) {
            return;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            AssignObject(static_cast<const Object*>(pointer));
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (const auto* object = dynamic_cast<const Object*>(pointer)) {
                AssignObject(object);
            } else {
                kind_ = Kind::Address;
                address_ = dynamic_cast<const void*>(pointer);
            }
        } else {
            kind_ = Kind::Address;
            address_ = pointer;
        }
    }
    void AssignObject(const Object* object) noexcept;

    Kind kind_ = Kind::None;
    bool watched_ = false;
    Ref<Object> object_;
    const void* address_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace Engine
