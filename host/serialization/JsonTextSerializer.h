#pragma once
// JsonTextSerializer: values as standard JSON text, in both serializer forms. The stream form writes UTF-8 without
// a byte-order mark and closes the stream after writing; reading takes UTF-8 (a byte-order mark is honoured) and
// closes the stream after reading.
//
// Thread safety: as JsonSerializerBase's.

#include "host/serialization/IStreamSerializer.h"
#include "host/serialization/IStringSerializer.h"
#include "host/serialization/JsonSerializerBase.h"

#include <optional>

namespace Modules::Zellum::Serialization {

class JsonTextSerializer final : public JsonSerializerBase,
                                 public Storage::IStreamSerializer,
                                 public Storage::IStringSerializer {
public:
    BRINDLE_OBJECT(JsonTextSerializer)

    JsonTextSerializer() = default;
    explicit JsonTextSerializer(std::optional<Engine::Json::JsonSettings> settings)
        : JsonSerializerBase(std::move(settings)) {}

    void Serialize(Io::Stream& stream, const Runtime::Object& value) override;
    std::shared_ptr<Runtime::Object> Deserialize(Io::Stream& stream, const Runtime::TypeInfo& type) override;
    std::string Serialize(const Runtime::Object& value) override;
    std::shared_ptr<Runtime::Object> Deserialize(const std::string& text, const Runtime::TypeInfo& type) override;
};
BRINDLE_TYPE(JsonTextSerializer, "Modules.Zellum.Serialization", "JsonTextSerializer",
             Bases<JsonSerializerBase, Storage::IStreamSerializer, Storage::IStringSerializer>);

} // namespace Modules::Zellum::Serialization
