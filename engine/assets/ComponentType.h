#pragma once
// ComponentType: what the assets module knows about one component type registered for templates and
// cloning (ComponentRegistry.h): its identity and names, how to add one to a game object, how to read its
// fields from content, how to copy them from another instance, and whether it is a T.
//
// Thread: the main thread only (IsA keeps its answers).

#include "runtime/TypeInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

class Component;
class ContentReader;
class GameObject;
class Object;

// Original object or component → its clone, while a tree is being cloned.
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
        // Throws a null pointer of the type, so that IsA can ask whether it converts to another type.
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
    // instance: a thrown null pointer of the type is caught as T* exactly when it converts to one. The answer
    // is kept, so the throw happens once per type pair.
    template <class T> bool IsA() const {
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

private:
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
