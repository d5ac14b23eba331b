#pragma once
// BsonSerializer: values as standard BSON documents (bsonspec.org), in both serializer forms. The stream form
// writes one document and closes the stream; reading takes one document (the root must be a document) and closes
// the stream. The string form is the standard Base64 text (RFC 4648) of the document's bytes.
//
// Thread safety: as JsonSerializerBase's.

#include "host/serialization/IStreamSerializer.h"
#include "host/serialization/IStringSerializer.h"
#include "host/serialization/JsonSerializerBase.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Modules::Zellum::Serialization {

class BsonSerializer final : public JsonSerializerBase,
                             public Storage::IStreamSerializer,
                             public Storage::IStringSerializer {
public:
    BRINDLE_OBJECT(BsonSerializer)

    BsonSerializer() = default;
    explicit BsonSerializer(std::optional<Engine::Json::JsonSettings> settings)
        : JsonSerializerBase(std::move(settings)) {}

    void Serialize(Io::Stream& stream, const Runtime::Object& value) override;
    std::shared_ptr<Runtime::Object> Deserialize(Io::Stream& stream, const Runtime::TypeInfo& type) override;
    std::string Serialize(const Runtime::Object& value) override;
    std::shared_ptr<Runtime::Object> Deserialize(const std::string& text, const Runtime::TypeInfo& type) override;

    // The document's bytes, and a value from them.
    std::vector<std::uint8_t> ToBytes(const Runtime::Object& value) const;
    std::shared_ptr<Runtime::Object> FromBytes(std::span<const std::uint8_t> bytes,
                                               const Runtime::TypeInfo& type) const;
};
BRINDLE_TYPE(BsonSerializer, "Modules.Zellum.Serialization", "BsonSerializer",
             Bases<JsonSerializerBase, Storage::IStreamSerializer, Storage::IStringSerializer>);

} // namespace Modules::Zellum::Serialization
