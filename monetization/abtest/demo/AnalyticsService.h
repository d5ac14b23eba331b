#pragma once
// AnalyticsService: the demo's event logger: each event becomes one line of the engine's log, "log event
// '<name>'" followed, when it has parameters, by " (<key> = '<value>', ...)" in the parameters' order.
//
// Thread: any thread that may write to the engine's log.

#include "framework/runtime/abstraction/IEventLogger.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

namespace AbTest::Demo {

class AnalyticsService final : public Modules::General::Abstraction::IEventLogger {
public:
    BRINDLE_OBJECT(AnalyticsService)

    void SendEvent(const std::string& eventName,
                   std::shared_ptr<const Modules::General::Abstraction::EventParameters> parameters) override;
    // The log line of one event.
    static std::string Describe(const std::string& eventName,
                                const Modules::General::Abstraction::EventParameters* parameters);
};
BRINDLE_TYPE(AnalyticsService, "AbTest.Demo", "AnalyticsService", Bases<Modules::General::Abstraction::IEventLogger>);

} // namespace AbTest::Demo
