#pragma once
// JsonSerializerBase: what the host's two serializers share: the JSON library's settings they were made with and
// the library serializer made from them.
//
// Default settings (CreateDefaultSettings, a new object on every call): a member that already holds a record, map
// or collection gets a value newly made from the data (ObjectCreationHandling::Replace, never a merge), one
// ColorJsonConverter, and the library's other defaults (compact text, no type names).
//
// Thread safety: a serializer does not change after construction; any thread may use one.

#include "engine/json/JsonSerializer.h"
#include "engine/json/JsonSettings.h"
#include "engine/json/JsonValue.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <optional>

namespace Modules::Zellum::Serialization {

class JsonSerializerBase : public virtual Runtime::Object {
public:
    static Engine::Json::JsonSettings CreateDefaultSettings();

    const Engine::Json::JsonSettings& SerializerSettings() const noexcept { return serializerSettings_; }
    virtual Engine::Json::JsonSerializer CreateDefaultSerializer() const;

protected:
    // No settings means the default settings.
    explicit JsonSerializerBase(std::optional<Engine::Json::JsonSettings> settings = std::nullopt);

    // The element tree of a registered value, and a new value of a registered type from a tree.
    Engine::Json::JsonValue ToTree(const Runtime::Object& value) const;
    std::shared_ptr<Runtime::Object> FromTree(const Engine::Json::JsonValue& json, const Runtime::TypeInfo& type) const;

private:
    Engine::Json::JsonSettings serializerSettings_;
};
BRINDLE_TYPE(JsonSerializerBase, "Modules.Zellum.Serialization", "JsonSerializerBase", Abstract);

} // namespace Modules::Zellum::Serialization
