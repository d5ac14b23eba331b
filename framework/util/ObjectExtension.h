#pragma once
// ObjectExtension: a null test that also knows destroyed engine objects: a missing object is null, an engine
// object is null once the engine reports it destroyed (or being destroyed), and any other object is not.
//
// Thread: the main thread for engine objects; any thread for others.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <type_traits>

class ObjectExtension {
public:
    template <class T> static bool IsNull(const Engine::Ref<T>& obj) { return obj.Get() == nullptr; }

    template <class T> static bool IsNull(const std::shared_ptr<T>& obj) { return IsNull(obj.get()); }

    template <class T> static bool IsNull(const T* obj) {
        if (obj == nullptr) {
            return true;
        }
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            return obj->IsDestroying();
        } else if constexpr (std::is_polymorphic_v<T>) {
            const auto* engineObject = dynamic_cast<const Engine::Object*>(obj);
            return engineObject != nullptr && engineObject->IsDestroying();
        } else {
            return false;
        }
    }
};
