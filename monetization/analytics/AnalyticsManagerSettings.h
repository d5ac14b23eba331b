#pragma once
// AnalyticsManagerSettings: the back ends the analytics hub starts. The game's start-up makes one and registers
// it in the service locator as the singleton of IAnalyticsManagerSettings before the start-up queue runs.
//
// Thread: built on the main thread; read by the hub on the main thread.

#include "framework/runtime/abstraction/IAnalyticsManagerSettings.h"
#include "framework/runtime/abstraction/IAnalyticsService.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <utility>
#include <vector>

namespace Modules::Analytics {

class AnalyticsManagerSettings final : public General::Abstraction::IAnalyticsManagerSettings {
public:
    BRINDLE_OBJECT(AnalyticsManagerSettings)

    using ServiceList = std::vector<std::shared_ptr<General::Abstraction::IAnalyticsService>>;

    AnalyticsManagerSettings() = default;
    explicit AnalyticsManagerSettings(ServiceList services) : services_(std::move(services)) {}

    ServiceList Services() const override { return services_; }
    void SetServices(ServiceList services) { services_ = std::move(services); }

private:
    ServiceList services_;
};
BRINDLE_TYPE(AnalyticsManagerSettings, "Modules.Analytics", "AnalyticsManagerSettings",
             Bases<General::Abstraction::IAnalyticsManagerSettings>);

} // namespace Modules::Analytics
