#pragma once
// DataSourceSerialization: the ways both kinds of data source turn a model into bytes or text through a serializer
// and back. Each Try... gives false, writing or reading nothing, when the serializer lacks the form it names;
// errors of the serializer, of the Base64 text and of the streams are not caught here (the sources catch them).
//
//   TrySerializeAsStream(serializer, stream, value)       the stream form into the stream;
//   TrySerializeAsString(serializer, stream, value)       the string form's text into the stream as UTF-8 without
//                                                         a byte-order mark; the stream is closed afterwards;
//   TrySerializeAsStream(serializer, text, value)         the stream form into memory, as Base64 text (RFC 4648);
//   TrySerializeAsString(serializer, text, value)         the string form's text;
//   TryDeserializeAsStream(serializer, stream, out, type) the stream form from the stream;
//   TryDeserializeAsString(serializer, stream, out, type) the whole stream as UTF-8 text (a byte-order mark is
//                                                         honoured) to the string form; the stream is closed;
//   TryDeserializeAsStream(serializer, text, out, type)   the Base64 text's bytes to the stream form;
//   TryDeserializeAsString(serializer, text, out, type)   the string form on the text.
//
// Thread safety: stateless; the serializer's own rule applies.

#include "host/io/Stream.h"
#include "host/serialization/ISerializer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Modules::Zellum::Storage {

class DataSourceSerialization {
public:
    DataSourceSerialization() = delete;

    using ObjectPtr = std::shared_ptr<Runtime::Object>;

    static bool TrySerializeAsStream(ISerializer& serializer, Io::Stream& stream, const Runtime::Object& value);
    static bool TrySerializeAsString(ISerializer& serializer, Io::Stream& stream, const Runtime::Object& value);
    static bool TrySerializeAsStream(ISerializer& serializer, std::string& encoded, const Runtime::Object& value);
    static bool TrySerializeAsString(ISerializer& serializer, std::string& encoded, const Runtime::Object& value);
    static bool TryDeserializeAsStream(ISerializer& serializer, Io::Stream& stream, ObjectPtr& data,
                                       const Runtime::TypeInfo& type);
    static bool TryDeserializeAsString(ISerializer& serializer, Io::Stream& stream, ObjectPtr& data,
                                       const Runtime::TypeInfo& type);
    static bool TryDeserializeAsStream(ISerializer& serializer, const std::string& encoded, ObjectPtr& data,
                                       const Runtime::TypeInfo& type);
    static bool TryDeserializeAsString(ISerializer& serializer, const std::string& encoded, ObjectPtr& data,
                                       const Runtime::TypeInfo& type);

    // Whether the serializer has either form.
    static bool HasAnyForm(const ISerializer& serializer);
    // The whole content of a readable stream from its position on.
    static std::vector<std::uint8_t> ReadToEnd(Io::Stream& stream);
    // Writes all of `bytes`.
    static void WriteAll(Io::Stream& stream, const std::vector<std::uint8_t>& bytes);
    // The serializer's namespace-qualified type name, for the log.
    static std::string SerializerTypeName(const ISerializer& serializer);
};

} // namespace Modules::Zellum::Storage
