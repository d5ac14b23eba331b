#pragma once
// SerializableTypes: the registry through which the host's serializers, which take values as Runtime::Object and
// types as Runtime::TypeInfo, reach the typed JSON codec of each type (engine/json). Register<T>() records T once
// (the data sources register their model types when they are made); a serializer then writes any object whose
// run-time type is registered and reads any registered type.
//
// T is a record with a field table (BRINDLE_FIELDS), deriving from Runtime::Object and default-constructible.
// Reading makes a new T and fills what the data names; members the data leaves out keep T's defaults.
//
// Thread safety: any thread (one lock guards the registry).

#include "engine/json/JsonSerializer.h"
#include "engine/json/JsonValue.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <type_traits>

namespace Modules::Zellum::Serialization {

class SerializableTypes {
public:
    SerializableTypes() = delete;

    struct Codec {
        Engine::Json::JsonValue (*write)(const Runtime::Object& value, const Engine::Json::JsonSerializer& serializer);
        std::shared_ptr<Runtime::Object> (*read)(const Engine::Json::JsonValue& json,
                                                 const Engine::Json::JsonSerializer& serializer);
    };

    template <class T> static void Register() {
        static_assert(std::is_base_of_v<Runtime::Object, T>, "a serialized value derives from Runtime::Object");
        static const bool registered = (Add(Runtime::TypeOf<T>(), Codec{&Write<T>, &Read<T>}), true);
        (void)registered;
    }

    // The codec of a registered type; NotSupportedError "The type '{0}' cannot be serialized: it is not
    // registered." otherwise.
    static const Codec& Of(const Runtime::TypeInfo& type);

private:
    static void Add(const Runtime::TypeInfo& type, Codec codec);

    template <class T>
    static Engine::Json::JsonValue Write(const Runtime::Object& value, const Engine::Json::JsonSerializer& serializer) {
        return serializer.ToJsonValue(dynamic_cast<const T&>(value));
    }
    template <class T>
    static std::shared_ptr<Runtime::Object> Read(const Engine::Json::JsonValue& json,
                                                 const Engine::Json::JsonSerializer& serializer) {
        auto value = std::make_shared<T>();
        serializer.Populate(json, *value);
        return value;
    }
};

} // namespace Modules::Zellum::Serialization
