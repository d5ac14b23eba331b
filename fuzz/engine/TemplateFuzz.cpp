// Feeds arbitrary bytes to the content reader as a JSON file under the resources (template, data asset,
// material, generated mesh or plain text) and instantiates every template that reads without error. Reading
// must fail only with a FormatError, and a template that was read must always instantiate.

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAssetRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Ref.h"
#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Gradient.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace Fuzz {

// The values leave a gap: 2 to 6 match no enumerator.
enum class Kind { A = 0, B = 1, C = 7 };
BRINDLE_ENUM(Kind, "Fuzz", "Kind", A, B, C);

// A plain record that Part holds as an optional and through a shared pointer, and Data holds in a
// list. Its points put scene references two levels down, inside a list inside a record.
struct Entry {
    int count = 0;
    std::string label;
    std::vector<Engine::Ref<Engine::Transform>> points;
    BRINDLE_FIELDS(Entry, BRINDLE_FIELD(count), BRINDLE_FIELD(label), BRINDLE_FIELD(points))
};
BRINDLE_TYPE(Entry, "Fuzz", "Entry");

// Mixes narrow and wide integers, engine value types, containers, optional and shared records, and
// references, so that a single input file can reach many different member conversions.
class Part : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(Part)
    Kind kind = Kind::A;
    // Holds -128 to 127, so a number such as 200 in the input does not fit.
    std::int8_t small = 0;
    // Values above 2^63 - 1 fit here but not in a signed 64-bit integer.
    std::uint64_t big = 0;
    float number = 0.0F;
    bool flag = false;
    Engine::Vector3 offset;
    Engine::Quaternion turn;
    Engine::Color color;
    Engine::LayerMask mask;
    Engine::AnimationCurve curve;
    Engine::Gradient gradient;
    std::map<Kind, std::vector<float>> table;
    std::optional<Entry> entry;
    std::shared_ptr<Entry> shared;
    Engine::Ref<Engine::GameObject> object;
    // Refers to its own type, so parts can point at each other in a ring.
    Engine::Ref<Part> other;
    std::shared_ptr<Engine::Template> nested;
    BRINDLE_FIELDS(Part, BRINDLE_FIELD(kind), BRINDLE_FIELD(small), BRINDLE_FIELD(big), BRINDLE_FIELD(number),
                   BRINDLE_FIELD(flag), BRINDLE_FIELD(offset), BRINDLE_FIELD(turn), BRINDLE_FIELD(color),
                   BRINDLE_FIELD(mask), BRINDLE_FIELD(curve), BRINDLE_FIELD(gradient), BRINDLE_FIELD(table),
                   BRINDLE_FIELD(entry), BRINDLE_FIELD(shared), BRINDLE_FIELD(object), BRINDLE_FIELD(other),
                   BRINDLE_FIELD(nested))
};
BRINDLE_TYPE(Part, "Fuzz", "Part");
BRINDLE_COMPONENT(Part);

// The component with an empty field list.
class Tag : public Engine::Component {
public:
    BRINDLE_OBJECT(Tag)
    BRINDLE_FIELDS(Tag)
};
BRINDLE_TYPE(Tag, "Fuzz", "Tag");
BRINDLE_COMPONENT(Tag);

class Data final : public Engine::ScriptableObject {
public:
    BRINDLE_OBJECT(Data)
    std::vector<Entry> entries;
    std::map<std::string, Kind> kinds;
    std::shared_ptr<Engine::TextAsset> text;
    BRINDLE_FIELDS(Data, BRINDLE_FIELD(entries), BRINDLE_FIELD(kinds), BRINDLE_FIELD(text))
};
BRINDLE_TYPE(Data, "Fuzz", "Data");
BRINDLE_DATA_ASSET(Data);

// State shared by all inputs of the process. The log sinks are cleared before the loop is made.
struct Setup {
    Setup() {
        Engine::Debug::ClearSinks();
        loop = std::make_unique<Engine::Loop>(std::make_shared<Engine::ManualClock>());
    }
    std::unique_ptr<Engine::Loop> loop;
};

} // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the loop is made at the first input and kept for later ones, while the resources
    // are reset each time.
    static Fuzz::Setup setup;
    // Drops what the previous input added, so that a failure depends on the current bytes alone.
    Engine::Resources::Reset();
    // This directory is not expected to exist, which leaves the two files added below as the
    // content to load.
    Engine::Resources::SetRootDirectory("/nonexistent/brindle-fuzz");
    Engine::Resources::AddFile("Fuzz/Input.json", std::string_view(reinterpret_cast<const char*>(data), size));
    // A fixed second file gives an input an existing text asset to refer to.
    Engine::Resources::AddFile("Fuzz/Text.txt", "text");
    std::shared_ptr<Engine::Object> asset;
    try {
        // Asked for as the base Object, because the bytes decide which kind of asset comes out.
        asset = Engine::Resources::LoadOrThrow<Engine::Object>("Fuzz/Input");
    } catch (const Runtime::FormatError&) {
        return 0;
    }
    // Other kinds of asset give nullptr here, and for them the run ends with the reading. The copy
    // is destroyed at once because no frame runs here that could carry out a deferred Destroy, and
    // copies would pile up from input to input.
    if (const auto source = std::dynamic_pointer_cast<Engine::Template>(asset)) {
        // Any error here escapes and stops the fuzzer: a template that was read must instantiate.
        Engine::Object::DestroyImmediate(Engine::Instantiate(source));
    }
    return 0;
}
