#pragma once
// Ref<T>: a weak handle to an engine object (a game object, a component, or a component seen through an
// interface it implements). It reads as none once the target is destroyed: operator bool is false, Get()
// gives nullptr, and comparing with nullptr gives true, as a destroyed object compares with null in the
// game's code. A handle to a target whose Destroy is still pending reads as live.
//
// Everything that keeps a scene reference across frames keeps a Ref, never a raw pointer.
//
// Thread: the main thread only (the liveness check reads state the main thread writes).

#include "engine/core/Object.h"
#include "runtime/Errors.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

template <class T> class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {} // NOLINT(google-explicit-constructor): a null handle reads like null
    Ref(T* target)                  // NOLINT(google-explicit-constructor): handles are made from raw pointers
        : target_(target), anchor_(AnchorOf(target)) {
        if (!anchor_) {
            target_ = nullptr;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) // NOLINT(google-explicit-constructor): derived-to-base like raw pointers
        : target_(other.target_), anchor_(other.anchor_) {}

    // The target, or nullptr once it is destroyed.
    T* Get() const noexcept { return anchor_ && anchor_->alive ? target_ : nullptr; }
    explicit operator bool() const noexcept { return Get() != nullptr; }

    // Access to a destroyed (or null) target throws Runtime::ObjectDisposedError.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    void Reset() noexcept {
        target_ = nullptr;
        anchor_.reset();
    }

    // Handles compare by their live targets, so two handles of destroyed objects are equal (both none).
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }

private:
    template <class U> friend class Ref;

    static std::shared_ptr<Detail::LifeAnchor> AnchorOf(T* target) {
        if (target == nullptr) {
            return nullptr;
        }
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        return object != nullptr ? object->anchor_ : nullptr;
    }

    T* Checked() const {
        T* target = Get();
        if (target == nullptr) {
            throw Runtime::ObjectDisposedError("", "The referenced engine object has been destroyed.");
        }
        return target;
    }

    T* target_ = nullptr;
    std::shared_ptr<Detail::LifeAnchor> anchor_;
};

} // namespace Engine
