#pragma once
// ITypedEventLogger: an analytics hub that can send an event to one of its back ends only.

#include "framework/runtime/abstraction/IEventLogger.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>
#include <utility>

namespace Modules::General::Abstraction {

class ITypedEventLogger : public virtual Runtime::Object {
public:
    // Sends the event to the back end whose run-time type is exactly `serviceType` only.
    virtual void SendEvent(const Runtime::TypeInfo& serviceType, const std::string& eventName,
                           std::shared_ptr<const EventParameters> parameters) = 0;
    // Sends the event to the back end of type T only.
    template <class T> void SendEvent(const std::string& eventName, std::shared_ptr<const EventParameters> parameters) {
        SendEvent(Runtime::TypeOf<T>(), eventName, std::move(parameters));
    }
};
BRINDLE_TYPE(ITypedEventLogger, "Modules.General.Abstraction", "ITypedEventLogger", Interface);

} // namespace Modules::General::Abstraction
