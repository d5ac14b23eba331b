#pragma once
// IAnalyticsService: an analytics back end, one sub-service of the analytics manager.

#include "framework/runtime/IInitializable.h"
#include "framework/runtime/abstraction/IEventLogger.h"
#include "runtime/TypeInfo.h"

namespace Modules::General::Abstraction {

class IAnalyticsService : public virtual ServicesInitialization::IInitializable, public virtual IEventLogger {
public:
    virtual bool IsAsyncWorkAvailable() const = 0;
};
BRINDLE_TYPE(IAnalyticsService, "Modules.General.Abstraction", "IAnalyticsService", Interface,
             Bases<ServicesInitialization::IInitializable, IEventLogger>);

} // namespace Modules::General::Abstraction
