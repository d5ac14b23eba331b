/*
 * Turns each event into one readable line and writes it to the engine's log, with null and empty
 * parameters treated alike.
 */
#include "monetization/abtest/demo/AnalyticsService.h"

#include "engine/core/Debug.h"

namespace AbTest::Demo {

void AnalyticsService::SendEvent(const std::string& eventName,
                                 std::shared_ptr<const Modules::General::Abstraction::EventParameters> parameters) {
    Engine::Debug::Log(Describe(eventName, parameters.get()));
}

std::string AnalyticsService::Describe(const std::string& eventName,
                                       const Modules::General::Abstraction::EventParameters* parameters) {
    std::string line = "log event '" + eventName + "'";
    if (parameters != nullptr && parameters->Size() != 0) {
        line += " (";
        for (const auto& [key, value] : *parameters) {
            line.append(key).append(" = '").append(value).append("', ");
        }
        // Cuts the ", " after the last pair, giving "log event 'x' (a = '1')". The size check
        // above ensures at least one pair was added; otherwise this would remove the opening " (".
        line.resize(line.size() - 2);
        line += ")";
    }
    return line;
}

} // namespace AbTest::Demo
