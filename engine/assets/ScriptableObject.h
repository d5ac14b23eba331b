#pragma once
// ScriptableObject: the base of data assets, records of a named type that live in files under the resources
// ({"dataAsset": "<type name>", "fields": {...}}, see Assets.h) and are shared by everything that loads them.
//
// A game record derives from it, declares BRINDLE_OBJECT(Type), its fields with BRINDLE_FIELDS (or
// BRINDLE_DERIVED_FIELDS over another data asset), and registers itself in its .cpp file with
// BRINDLE_DATA_ASSET(Type) (DataAssetRegistry.h) so that files can name it:
//
//     // LobbyData.h
//     class LobbyData final : public Engine::ScriptableObject {
//     public:
//         BRINDLE_OBJECT(LobbyData)
//         std::vector<std::string> allItemIds;
//         BRINDLE_FIELDS(LobbyData, BRINDLE_FIELD(allItemIds))
//     };
//     BRINDLE_TYPE(LobbyData, "Brindle.Data", "LobbyData");
//
//     // LobbyData.cpp
//     BRINDLE_DATA_ASSET(LobbyData);
//
// CreateInstance makes one in memory with the field defaults of the code (what a missing asset falls back
// to). Copying a data asset (its copy constructor) copies its fields into a new object with a new identity.
//
// Thread: the main thread only.

#include "engine/core/Object.h"

#include <memory>
#include <string_view>
#include <type_traits>

namespace Engine {

class ScriptableObject : public Object {
public:
    template <class T> static std::shared_ptr<T> CreateInstance() {
        static_assert(std::is_base_of_v<ScriptableObject, T>, "CreateInstance makes data assets");
        return std::make_shared<T>();
    }
    // A new instance of the registered data asset type of that name (full or short; DataAssetRegistry.h), or
    // nullptr when no such type is registered.
    static std::shared_ptr<ScriptableObject> CreateInstance(std::string_view typeName);

protected:
    ScriptableObject() : Object("") {}
    ScriptableObject(const ScriptableObject& other) : Runtime::Object(other), Object(other.name()) {}
};
BRINDLE_TYPE(ScriptableObject, "Engine", "ScriptableObject", Abstract);

} // namespace Engine
