/*
 * Links objects known only by their run-time type to the typed JSON codecs. ToTree looks the codec
 * up by the value's own type and FromTree by the type asked for; both hand it a serializer newly
 * made from the stored settings, and both throw for an unregistered type.
 */
#include "host/serialization/JsonSerializerBase.h"

#include "host/serialization/SerializableTypes.h"
#include "host/serialization/jsonconverters/ColorJsonConverter.h"

#include <utility>

namespace Modules::Zellum::Serialization {

Engine::Json::JsonSettings JsonSerializerBase::CreateDefaultSettings() {
    Engine::Json::JsonSettings settings;
    settings.objectCreation = Engine::Json::ObjectCreationHandling::Replace;
    settings.converters.push_back(std::make_shared<JsonConverters::ColorJsonConverter>());
    return settings;
}

// Given settings replace the defaults whole, without merging: a caller who still wants the colour
// converter must include it, for example by starting from CreateDefaultSettings.
JsonSerializerBase::JsonSerializerBase(std::optional<Engine::Json::JsonSettings> settings)
    : serializerSettings_(settings ? std::move(*settings) : CreateDefaultSettings()) {}

Engine::Json::JsonSerializer JsonSerializerBase::CreateDefaultSerializer() const {
    return Engine::Json::JsonSerializer(serializerSettings_);
}

Engine::Json::JsonValue JsonSerializerBase::ToTree(const Runtime::Object& value) const {
    return SerializableTypes::Of(value.GetType()).write(value, CreateDefaultSerializer());
}

std::shared_ptr<Runtime::Object> JsonSerializerBase::FromTree(const Engine::Json::JsonValue& json,
                                                              const Runtime::TypeInfo& type) const {
    return SerializableTypes::Of(type).read(json, CreateDefaultSerializer());
}

} // namespace Modules::Zellum::Serialization
