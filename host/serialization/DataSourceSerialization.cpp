/*
 * Carries a model between an object and a stream or text, through whichever form the serializer
 * has. Each Try method casts the serializer to the one interface it names and stops there when the
 * cast gives null, so a caller can go on to the other form with its stream and output untouched.
 * Where form and target differ, the method converts: a stream form reaches text through memory and
 * Base64, and a string form reaches a stream through WriteAll and ReadToEnd.
 */
#include "host/serialization/DataSourceSerialization.h"

#include "engine/json/Base64.h"
#include "host/io/MemoryStream.h"
#include "host/ioc/Ioc.h"
#include "host/serialization/IStreamSerializer.h"
#include "host/serialization/IStringSerializer.h"

#include <algorithm>
#include <limits>
#include <span>

namespace Modules::Zellum::Storage {
namespace {

// Drops the bytes EF BB BF only at the very start: EF BB BF 7B 7D becomes the two characters {},
// while data shorter than three bytes stays as it is.
std::string WithoutByteOrderMark(std::vector<std::uint8_t> bytes) {
    std::string text(bytes.begin(), bytes.end());
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text.erase(0, 3);
    }
    return text;
}

} // namespace

bool DataSourceSerialization::HasAnyForm(const ISerializer& serializer) {
    return dynamic_cast<const IStreamSerializer*>(&serializer) != nullptr ||
           dynamic_cast<const IStringSerializer*>(&serializer) != nullptr;
}

std::vector<std::uint8_t> DataSourceSerialization::ReadToEnd(Io::Stream& stream) {
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> buffer(std::size_t{64} * 1024U);
    while (true) {
        const int read = stream.Read(buffer, 0, static_cast<int>(buffer.size()));
        // A short read is not the end; only a result of zero or less is. A stream of 100,000 bytes
        // may come as 65,536, then 34,464, then 0.
        if (read <= 0) {
            return bytes;
        }
        // Only the first `read` bytes are new; the rest of the buffer may still hold an earlier
        // block.
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + read);
    }
}

void DataSourceSerialization::WriteAll(Io::Stream& stream, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // Stream::Write counts in int, so larger data goes in several blocks: 3,000,000,000 bytes
        // are written as 2,147,483,647 and then 852,516,353. Empty data makes no call at all.
        const auto count = static_cast<int>(
            std::min<std::size_t>(bytes.size() - written, static_cast<std::size_t>(std::numeric_limits<int>::max())));
        stream.Write(std::span<const std::uint8_t>(bytes).subspan(written), 0, count);
        written += static_cast<std::size_t>(count);
    }
}

std::string DataSourceSerialization::SerializerTypeName(const ISerializer& serializer) {
    return TypeNameHelper::GetTypeDisplayName(serializer.GetType());
}

bool DataSourceSerialization::TrySerializeAsStream(ISerializer& serializer, Io::Stream& stream,
                                                   const Runtime::Object& value) {
    // The form derives virtually from ISerializer, so a static_cast down to it would not compile;
    // dynamic_cast also tells by null that the form is absent.
    auto* form = dynamic_cast<IStreamSerializer*>(&serializer);
    if (form == nullptr) {
        return false;
    }
    form->Serialize(stream, value);
    return true;
}

bool DataSourceSerialization::TrySerializeAsString(ISerializer& serializer, Io::Stream& stream,
                                                   const Runtime::Object& value) {
    auto* form = dynamic_cast<IStringSerializer*>(&serializer);
    if (form == nullptr) {
        return false;
    }
    // The text is complete before the stream is touched, so a serializer that throws leaves the
    // stream unwritten and open.
    const std::string text = form->Serialize(value);
    WriteAll(stream, std::vector<std::uint8_t>(text.begin(), text.end()));
    stream.Dispose();
    return true;
}

bool DataSourceSerialization::TrySerializeAsStream(ISerializer& serializer, std::string& encoded,
                                                   const Runtime::Object& value) {
    auto* form = dynamic_cast<IStreamSerializer*>(&serializer);
    if (form == nullptr) {
        return false;
    }
    Io::MemoryStream memory;
    form->Serialize(memory, value);
    // A stream form may have disposed `memory` by now, as BsonSerializer and JsonTextSerializer
    // do, so ToArray has to work after Dispose. With JsonTextSerializer the JSON {} ends up as
    // e30= here, so this text must be read back through the stream form.
    encoded = Engine::Json::Base64::Encode(memory.ToArray());
    return true;
}

bool DataSourceSerialization::TrySerializeAsString(ISerializer& serializer, std::string& encoded,
                                                   const Runtime::Object& value) {
    auto* form = dynamic_cast<IStringSerializer*>(&serializer);
    if (form == nullptr) {
        return false;
    }
    encoded = form->Serialize(value);
    return true;
}

bool DataSourceSerialization::TryDeserializeAsStream(ISerializer& serializer, Io::Stream& stream, ObjectPtr& data,
                                                     const Runtime::TypeInfo& type) {
    auto* form = dynamic_cast<IStreamSerializer*>(&serializer);
    if (form == nullptr) {
        return false;
    }
    // Closing the stream is left to the form; nothing is disposed here, unlike in the string path.
    data = form->Deserialize(stream, type);
    return true;
}

bool DataSourceSerialization::TryDeserializeAsString(ISerializer& serializer, Io::Stream& stream, ObjectPtr& data,
                                                     const Runtime::TypeInfo& type) {
    auto* form = dynamic_cast<IStringSerializer*>(&serializer);
    if (form == nullptr) {
        return false;
    }
    const std::string text = WithoutByteOrderMark(ReadToEnd(stream));
    stream.Dispose();
    data = form->Deserialize(text, type);
    return true;
}

bool DataSourceSerialization::TryDeserializeAsStream(ISerializer& serializer, const std::string& encoded,
                                                     ObjectPtr& data, const Runtime::TypeInfo& type) {
    auto* form = dynamic_cast<IStreamSerializer*>(&serializer);
    if (form == nullptr) {
        return false;
    }
    Io::MemoryStream memory(Engine::Json::Base64::Decode(encoded));
    data = form->Deserialize(memory, type);
    return true;
}

bool DataSourceSerialization::TryDeserializeAsString(ISerializer& serializer, const std::string& encoded,
                                                     ObjectPtr& data, const Runtime::TypeInfo& type) {
    auto* form = dynamic_cast<IStringSerializer*>(&serializer);
    if (form == nullptr) {
        return false;
    }
    // The text goes in as it is: a byte-order mark is removed only on the stream path.
    data = form->Deserialize(encoded, type);
    return true;
}

} // namespace Modules::Zellum::Storage
