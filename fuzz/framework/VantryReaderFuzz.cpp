// Feeds arbitrary bytes to the in-house JSON reader, for a record with members of every kind and for the root
// object type. The lenient reader must never fail: it gives a value or nothing. What it gives must write, and
// the written text must read back; from then on the text must stay the same. (The first round may change it:
// a double -0 is written "-0", which reads back as the integer 0.)

#include "framework/data/vantry/Vantry.h"
#include "runtime/EnumInfo.h"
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

enum class Kind { A = 0, B = 1, C = 7 };
BRINDLE_ENUM(Kind, "Fuzz", "Kind", A, B, C);

struct Leaf {
    std::int16_t narrow = 0;
    std::optional<double> ratio;
    std::map<int, Kind> kinds;
    BRINDLE_FIELDS(Leaf, BRINDLE_FIELD(narrow), BRINDLE_FIELD(ratio), BRINDLE_FIELD(kinds))
};

struct Record {
    bool flag = false;
    std::uint8_t small = 0;
    std::int64_t wide = 0;
    float scale = 0;
    std::string text;
    Kind kind = Kind::A;
    Runtime::Guid id;
    Runtime::DateTime when;
    std::vector<Runtime::DateTime> moments;
    Engine::AnimationCurve curve;
    std::shared_ptr<Leaf> leaf;
    std::vector<std::vector<int>> grid;
    Vantry::Value any;
    BRINDLE_FIELDS(Record, BRINDLE_FIELD(flag), BRINDLE_FIELD(small), BRINDLE_FIELD(wide), BRINDLE_FIELD(scale),
                   BRINDLE_FIELD(text), BRINDLE_FIELD(kind), BRINDLE_FIELD(id), BRINDLE_FIELD(when),
                   BRINDLE_FIELD(moments), BRINDLE_FIELD(curve), BRINDLE_FIELD(leaf), BRINDLE_FIELD(grid),
                   BRINDLE_FIELD(any))
};

template <class T> void RoundTrip(std::string_view text) {
    std::string failure;
    const std::optional<T> value = Vantry::JSONParser::Parse<T>(text, &failure);
    if (!value) {
        return;
    }
    const std::optional<T> again = Vantry::JSONParser::Parse<T>(Vantry::Json::Serialize(*value), &failure);
    if (!again) {
        std::abort();
    }
    const std::string written = Vantry::Json::Serialize(*again);
    const std::optional<T> third = Vantry::JSONParser::Parse<T>(written, &failure);
    if (!third || Vantry::Json::Serialize(*third) != written) {
        std::abort();
    }
}

} // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Fuzz::RoundTrip<Fuzz::Record>(text);
    Fuzz::RoundTrip<Vantry::Value>(text);
    return 0;
}
