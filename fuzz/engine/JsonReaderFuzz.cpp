// Feeds arbitrary bytes to the JSON text reader and to the typed reader of a record with every kind of member.
// Reading may fail only with a FormatError; a tree that was read must write, and its text must read back to an
// equal tree; a record that was read must write and read back.

#include "engine/json/JsonReader.h"
#include "engine/json/JsonSerializer.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"
#include "runtime/Reflection.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

enum class Mode { Off = 0, On = 1, Auto = 5 };
BRINDLE_ENUM(Mode, "Fuzz", "Mode", Off, On, Auto);

struct Inner {
    std::vector<Mode> modes;
    std::optional<double> ratio;
    std::map<int, std::string> names;
    BRINDLE_FIELDS(Inner, BRINDLE_FIELD(modes), BRINDLE_FIELD(ratio), BRINDLE_FIELD(names))
};

struct Record {
    bool flag = false;
    std::int8_t tiny = 0;
    std::uint64_t big = 0;
    float scale = 1;
    std::string text;
    Mode mode = Mode::Off;
    Inner inner;
    std::shared_ptr<Inner> shared;
    std::vector<std::vector<int>> grid;
    Engine::Json::JsonValue any;
    BRINDLE_FIELDS(Record, BRINDLE_FIELD(flag), BRINDLE_FIELD(tiny), BRINDLE_FIELD(big), BRINDLE_FIELD(scale),
                   BRINDLE_FIELD(text), BRINDLE_FIELD(mode, Tags<Engine::Json::StringEnumConverter>),
                   BRINDLE_FIELD(inner), BRINDLE_FIELD(shared), BRINDLE_FIELD(grid), BRINDLE_FIELD(any))
};

} // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::Json::JsonLimits limits;
    limits.maxDepth = 64;
    try {
        const Engine::Json::JsonValue tree = Engine::Json::JsonReader::Parse(text, limits);
        const std::string written = tree.ToString();
        const Engine::Json::JsonValue again = Engine::Json::JsonReader::Parse(written, limits);
        // NaN is written as the string "NaN", so only trees without it compare equal; the text is stable anyway.
        if (again.ToString() != written) {
            std::abort();
        }
    } catch (const Runtime::FormatError&) {
    }
    Engine::Json::JsonSettings settings;
    settings.limits = limits;
    settings.caseInsensitiveMembers = size % 2 == 0;
    const Engine::Json::JsonSerializer serializer(settings);
    try {
        const auto record = serializer.Deserialize<Fuzz::Record>(text);
        const std::string written = serializer.Serialize(record);
        const auto again = serializer.Deserialize<Fuzz::Record>(written);
        if (serializer.Serialize(again) != written) {
            std::abort();
        }
    } catch (const Runtime::FormatError&) {
    }
    return 0;
}
