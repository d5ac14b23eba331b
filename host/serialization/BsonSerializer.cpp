/*
 * Turns values into BSON documents and back by way of the base class's element tree. Both
 * serializer forms go through ToBytes and FromBytes, so they differ only in how the bytes travel:
 * raw in a stream, or as Base64 text.
 */
#include "host/serialization/BsonSerializer.h"

#include "engine/json/Base64.h"
#include "engine/json/Bson.h"
#include "host/serialization/DataSourceSerialization.h"

namespace Modules::Zellum::Serialization {

std::vector<std::uint8_t> BsonSerializer::ToBytes(const Runtime::Object& value) const {
    return Engine::Json::Bson::Write(ToTree(value));
}

std::shared_ptr<Runtime::Object> BsonSerializer::FromBytes(std::span<const std::uint8_t> bytes,
                                                           const Runtime::TypeInfo& type) const {
    // The reader takes its limits from this serializer's own settings, so settings given to the
    // constructor apply here too.
    return FromTree(Engine::Json::Bson::Read(bytes, SerializerSettings().limits), type);
}

void BsonSerializer::Serialize(Io::Stream& stream, const Runtime::Object& value) {
    Storage::DataSourceSerialization::WriteAll(stream, ToBytes(value));
    stream.Dispose();
}

std::shared_ptr<Runtime::Object> BsonSerializer::Deserialize(Io::Stream& stream, const Runtime::TypeInfo& type) {
    const std::vector<std::uint8_t> bytes = Storage::DataSourceSerialization::ReadToEnd(stream);
    // The bytes are already in memory, so the stream is closed before parsing and stays closed if
    // parsing throws.
    stream.Dispose();
    return FromBytes(bytes, type);
}

std::string BsonSerializer::Serialize(const Runtime::Object& value) {
    return Engine::Json::Base64::Encode(ToBytes(value));
}

std::shared_ptr<Runtime::Object> BsonSerializer::Deserialize(const std::string& text, const Runtime::TypeInfo& type) {
    return FromBytes(Engine::Json::Base64::Decode(text), type);
}

} // namespace Modules::Zellum::Serialization
