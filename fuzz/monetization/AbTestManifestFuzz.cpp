// Feeds arbitrary bytes to the A/B-test manifest reader as a server's answer. Reading may fail only with a
// FormatError; a manifest that was read must draw a local manifest, which must write and read back to the same
// text, and fill a record without any error escaping (unconvertible values are skipped).

#include "engine/json/JsonWriter.h"
#include "framework/runtime/abstraction/IAbTestData.h"
#include "monetization/abtest/AbTestManifest.h"
#include "monetization/abtest/AbTestManifestModel.h"
#include "monetization/abtest/AbTestServiceSettings.h"
#include "monetization/abtest/AbTestServiceUtils.h"
#include "runtime/Errors.h"
#include "runtime/Reflection.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

class FuzzValues final : public Modules::General::Abstraction::IAbTestData {
public:
    BRINDLE_OBJECT(FuzzValues)
    float multiplier = 1;
    int tickets = 35;
    std::vector<int> indices{1, 2};
    std::string levels;
    BRINDLE_FIELDS(FuzzValues, BRINDLE_FIELD(multiplier), BRINDLE_FIELD(tickets), BRINDLE_FIELD(indices),
                   BRINDLE_FIELD(levels))
};
BRINDLE_TYPE(FuzzValues, "AbTestFuzz", "FuzzValues", Bases<Modules::General::Abstraction::IAbTestData>);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::Json::JsonSerializer serializer = AbTest::AbTestServiceUtils::CreateDefaultJsonSerializer();
    AbTest::AbTestManifestModel model;
    try {
        model = serializer.Deserialize<AbTest::AbTestManifestModel>(
            std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Runtime::FormatError&) {
        return 0;
    }
    const AbTest::AbTestManifest manifest = model.ToManifest();
    const std::string written = serializer.Serialize(manifest);
    if (serializer.Serialize(serializer.Deserialize<AbTest::AbTestManifest>(written)) != written) {
        std::abort();
    }
    AbTest::AbTestServiceSettings settings;
    settings.AddTestData(std::make_shared<FuzzValues>());
    manifest.PopulateTestsData(settings.TestsData());
    return 0;
}
