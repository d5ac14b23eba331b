/*
 * Writes JSON text from the base class's element tree and parses text back into one. Writing to a
 * stream reuses the string overload, while reading from a stream parses the bytes in place.
 */
#include "host/serialization/JsonTextSerializer.h"

#include "engine/json/JsonWriter.h"
#include "host/serialization/DataSourceSerialization.h"

#include <string_view>

namespace Modules::Zellum::Serialization {

void JsonTextSerializer::Serialize(Io::Stream& stream, const Runtime::Object& value) {
    const std::string text = Serialize(value);
    Storage::DataSourceSerialization::WriteAll(stream, std::vector<std::uint8_t>(text.begin(), text.end()));
    stream.Dispose();
}

std::shared_ptr<Runtime::Object> JsonTextSerializer::Deserialize(Io::Stream& stream, const Runtime::TypeInfo& type) {
    const std::vector<std::uint8_t> bytes = Storage::DataSourceSerialization::ReadToEnd(stream);
    stream.Dispose();
    // The view points into `bytes`, which must therefore outlive the parse; skipping the mark only
    // moves the view's start. On input shorter than three bytes substr gives what there is, so the
    // comparison simply fails.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    return FromTree(CreateDefaultSerializer().Parse(text), type);
}

std::string JsonTextSerializer::Serialize(const Runtime::Object& value) {
    return Engine::Json::JsonWriter::Write(ToTree(value));
}

std::shared_ptr<Runtime::Object> JsonTextSerializer::Deserialize(const std::string& text,
                                                                 const Runtime::TypeInfo& type) {
    return FromTree(CreateDefaultSerializer().Parse(text), type);
}

} // namespace Modules::Zellum::Serialization
