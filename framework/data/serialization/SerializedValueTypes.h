#pragma once
// SerializedValueTypes: the types a JSONSerializedValue can bring back from its stored type name. A type joins
// when a value of it is first set, or at start-up with SerializedValueTypes::Register<T>(); the name is the
// type's full display name ("System.Int32[]", "Game.Reward").
//
// Thread safety: any thread (one lock around the table).

#include "framework/data/vantry/JSONParser.h"
#include "framework/data/vantry/JSONSerializer.h"
#include "runtime/TypeInfo.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>

namespace Serialization {

class SerializedValueTypes {
public:
    struct Entry {
        std::string name;
        // The value the JSON text gives for the type (Vantry's reader), or nothing.
        std::optional<std::any> (*read)(std::string_view json) = nullptr;
        // The JSON text of a value of the type held in the any.
        std::string (*write)(const std::any& value) = nullptr;
    };

    template <class T> static const Entry& Register() {
        static const Entry& entry = Add(Entry{NameOf(Runtime::TypeOf<T>()), &Read<T>, &Write<T>});
        return entry;
    }
    // The entry of that name, or nullptr.
    static const Entry* Find(std::string_view name);
    static std::string NameOf(const Runtime::TypeInfo& type);

private:
    template <class T> static std::optional<std::any> Read(std::string_view json) {
        std::optional<T> value = Vantry::JSONParser::Parse<T>(json);
        if (!value) {
            return std::nullopt;
        }
        return std::any(std::move(*value));
    }
    template <class T> static std::string Write(const std::any& value) {
        return Vantry::JSONSerializer::Serialize(std::any_cast<const T&>(value));
    }
    static const Entry& Add(Entry entry);
};

} // namespace Serialization
