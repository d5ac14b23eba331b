#pragma once
// ComponentType: what the assets module knows about one component type registered for templates and
// cloning (ComponentRegistry.h): its identity and names, how to add one to a game object, how to read its
// fields from content, how to copy them from another instance, and whether it is a T.
//
// Thread: the main thread only (IsA keeps the answers of its fallback).

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "runtime/TypeInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

class ContentReader;
class GameObject;

// Each object and component of the tree being cloned → its clone.
using CloneMap = std::unordered_map<const Object*, Object*>;

class ComponentType {
public:
    struct Operations {
        // Adds a new instance to the (inactive) game object.
        Component* (*add)(GameObject& object);
        // Reads field values into an instance; Runtime::FormatError through the reader.
        void (*readFields)(Component& target, const nlohmann::json& fields, ContentReader& reader);
        // Reads field values into scratch values only, to check content without an instance.
        void (*checkFields)(const nlohmann::json& fields, ContentReader& reader);
        // Copies the stored fields, remapping references through the map.
        void (*copyFields)(const Component& source, Component& target, const CloneMap& clones);
        // Throws a null pointer of the type: IsA's fallback for types the type registry does not describe.
        void (*throwNull)();
    };

    ComponentType(const Runtime::TypeInfo& type, std::type_index cppType, bool isBehaviour, Operations operations);

    const Runtime::TypeInfo& type() const noexcept { return *type_; }
    std::type_index cppType() const noexcept { return cppType_; }
    // The type's full name ("Brindle.Play.Cannon") and its name without namespace or declaring types.
    const std::string& fullName() const noexcept { return fullName_; }
    const std::string& shortName() const noexcept { return shortName_; }
    bool isBehaviour() const noexcept { return isBehaviour_; }
    const Operations& operations() const noexcept { return operations_; }

    // Whether content may name the type so: its full name or its short name.
    bool IsNamed(std::string_view name) const noexcept { return name == fullName_ || name == shortName_; }

    // Whether an instance of this type is a T (a class or interface it derives from), known without an
    // instance, for the reference fields of content ({"ref": ...}):
    //   - every registered component is an Object and a Component, and none is a Transform (the registration
    //     refuses Transforms), a GameObject or an asset;
    //   - it is a Behaviour when it derives from one, which the registration records;
    //   - for a T with a registered type identity (BRINDLE_TYPE), the answer is the runtime's type relation,
    //     Runtime::TypeInfo::IsAssignableFrom, which follows the bases each BRINDLE_TYPE lists (Bases<...>): a
    //     component whose registration leaves out a base it has in C++ is not that base for content, as it is
    //     not for any other reader of the relation;
    //   - a T the type registry does not describe (an interface or base class without BRINDLE_TYPE) has no
    //     relation to ask, and the engine's own classes above are not registered either; for such a T the
    //     answer falls back to C++ itself (CatchesAs).
    template <class T> bool IsA() const {
        if constexpr (std::is_base_of_v<T, Component>) {
            return true;
        } else if constexpr (std::is_base_of_v<Object, T> && !std::is_base_of_v<Component, T>) {
            return false;
        } else if constexpr (std::is_base_of_v<Transform, T>) {
            return false;
        } else if constexpr (std::is_same_v<T, Behaviour>) {
            return isBehaviour_;
        } else if constexpr (Runtime::Detail::HasDescription<T>) {
            return Runtime::TypeOf<T>().IsAssignableFrom(*type_);
        } else {
            return CatchesAs<T>();
        }
    }

private:
    // Whether a null pointer of this type, thrown, is caught as T*: exactly when it converts to one, by the same
    // rules as a C++ conversion (public, unambiguous bases). It needs no declaration of the relation, at the cost
    // of a throw, so the answer is kept and the throw happens once per type pair.
    template <class T> bool CatchesAs() const {
        const std::type_index key(typeid(T));
        const auto known = isA_.find(key);
        if (known != isA_.end()) {
            return known->second;
        }
        bool result = false;
        try {
            operations_.throwNull();
        } catch (T*) {
            result = true;
        } catch (...) {
            result = false;
        }
        isA_.emplace(key, result);
        return result;
    }

    const Runtime::TypeInfo* type_;
    std::type_index cppType_;
    std::string fullName_;
    std::string shortName_;
    bool isBehaviour_;
    Operations operations_;
    mutable std::map<std::type_index, bool> isA_;
};

// The short name of a type as content may write it: the name after the last '.', ':' or '+'.
std::string ShortTypeName(const Runtime::TypeInfo& type);

} // namespace Engine
