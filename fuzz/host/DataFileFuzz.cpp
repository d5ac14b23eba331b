// Feeds arbitrary bytes to the host's data-file readers: the BSON serializer (a data file's document) and the JSON
// text serializer, both into a model with every kind of field a data file holds. Reading may only fail with the
// library's format error; what it reads must write and read back to the same document.

#include "engine/core/math/Color.h"
#include "host/serialization/BsonSerializer.h"
#include "host/serialization/JsonTextSerializer.h"
#include "host/serialization/SerializableTypes.h"
#include "host/storage/DataModel.h"
#include "runtime/Errors.h"
#include "runtime/Reflection.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace FuzzHost {

struct Entry {
    std::string name;
    double weight = 0;
    BRINDLE_FIELDS(Entry, BRINDLE_FIELD(name), BRINDLE_FIELD(weight))
};

class Record final : public Modules::Zellum::Storage::DataModel {
public:
    BRINDLE_OBJECT(Record)
    int level = 0;
    std::int64_t coins = 0;
    float speed = 0;
    bool flag = false;
    std::string text;
    std::optional<std::string> maybe;
    std::vector<int> list;
    std::vector<std::byte> blob;
    Engine::Color tint;
    Entry entry;
    std::map<std::string, Entry> table;
    BRINDLE_FIELDS(Record, BRINDLE_FIELD(level), BRINDLE_FIELD(coins), BRINDLE_FIELD(speed), BRINDLE_FIELD(flag),
                   BRINDLE_FIELD(text), BRINDLE_FIELD(maybe), BRINDLE_FIELD(list), BRINDLE_FIELD(blob),
                   BRINDLE_FIELD(tint), BRINDLE_FIELD(entry), BRINDLE_FIELD(table))
};
BRINDLE_TYPE(Record, "FuzzHost", "Record", Bases<Modules::Zellum::Storage::DataModel>);

} // namespace FuzzHost

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Modules::Zellum::Serialization::BsonSerializer;
    using Modules::Zellum::Serialization::JsonTextSerializer;
    Modules::Zellum::Serialization::SerializableTypes::Register<FuzzHost::Record>();
    static BsonSerializer bson;
    static JsonTextSerializer json;
    const auto& type = Runtime::TypeOf<FuzzHost::Record>();
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const auto record = bson.FromBytes(bytes, type);
        Check(record != nullptr);
        const auto written = bson.ToBytes(*record);
        Check(bson.ToBytes(*bson.FromBytes(written, type)) == written);
    } catch (const Runtime::FormatError&) {
    }
    try {
        const auto record = json.Deserialize(std::string(bytes.begin(), bytes.end()), type);
        Check(record != nullptr);
        const std::string written = json.Serialize(*record);
        Check(json.Serialize(*json.Deserialize(written, type)) == written);
    } catch (const Runtime::FormatError&) {
    }
    return 0;
}
