// Feeds arbitrary bytes to the scenario reader. Reading never throws: it gives a scenario or a one-line refusal.
// A scenario that was read has at least one step, each with a time-out in range, and every step describes itself.

#include "app/Scenario.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = App::ReadScenario(text);
    if (const auto* refusal = std::get_if<std::string>(&result)) {
        if (refusal->empty() || refusal->find('\n') != std::string::npos) {
            std::abort();
        }
        return 0;
    }
    const App::Scenario& scenario = std::get<App::Scenario>(result);
    if (scenario.steps.empty()) {
        std::abort();
    }
    for (const App::ScenarioStep& step : scenario.steps) {
        if (step.timeout < 0 || step.timeout > App::kMaxFrames || step.Describe().empty()) {
            std::abort();
        }
    }
    return 0;
}
