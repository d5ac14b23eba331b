#pragma once
// IAnalyticsManager: the hub through which every analytics event travels to the started back ends.

#include "framework/runtime/abstraction/IAnalyticsService.h"
#include "framework/runtime/abstraction/IEventLogger.h"
#include "framework/runtime/abstraction/IInitializationResultNotifier.h"
#include "framework/runtime/abstraction/ITypedEventLogger.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <vector>

namespace Modules::General::Abstraction {

class IAnalyticsManager : public virtual IInitializationResultNotifier,
                          public virtual IEventLogger,
                          public virtual ITypedEventLogger {
public:
    // Both sending forms, to every back end and to one of them.
    using IEventLogger::SendEvent;
    using ITypedEventLogger::SendEvent;

    virtual void Initialize(std::vector<std::shared_ptr<IAnalyticsService>> analyticsServices) = 0;

    // The started back end whose run-time type is exactly `serviceType`, or none.
    virtual std::shared_ptr<IAnalyticsService> GetService(const Runtime::TypeInfo& serviceType) = 0;
    // The started back end of type T, or none.
    template <class T> std::shared_ptr<T> GetService() {
        return std::dynamic_pointer_cast<T>(GetService(Runtime::TypeOf<T>()));
    }
};
BRINDLE_TYPE(IAnalyticsManager, "Modules.General.Abstraction", "IAnalyticsManager", Interface,
             Bases<IInitializationResultNotifier, IEventLogger, ITypedEventLogger>);

} // namespace Modules::General::Abstraction
