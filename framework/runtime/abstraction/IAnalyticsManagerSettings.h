#pragma once
// IAnalyticsManagerSettings: the back ends the analytics manager starts; the game registers one in the service
// locator before the start-up queue runs.

#include "framework/runtime/abstraction/IAnalyticsService.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <vector>

namespace Modules::General::Abstraction {

class IAnalyticsManagerSettings : public virtual Runtime::Object {
public:
    virtual std::vector<std::shared_ptr<IAnalyticsService>> Services() const = 0;
};
BRINDLE_TYPE(IAnalyticsManagerSettings, "Modules.General.Abstraction", "IAnalyticsManagerSettings", Interface);

} // namespace Modules::General::Abstraction
