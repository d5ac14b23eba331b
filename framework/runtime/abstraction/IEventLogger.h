#pragma once
// IEventLogger: something that sends analytics events, each a name and its parameters (EventParameters).

#include "runtime/Object.h"
#include "runtime/OrderedMap.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

namespace Modules::General::Abstraction {

// The parameters of one analytics event, in the order they were added; senders pass the same map object on,
// and some send it from another thread, so it is shared and never changed once sent.
using EventParameters = Runtime::OrderedMap<std::string, std::string>;

class IEventLogger : public virtual Runtime::Object {
public:
    // `parameters` may be none (an event without parameters).
    virtual void SendEvent(const std::string& eventName, std::shared_ptr<const EventParameters> parameters) = 0;
};
BRINDLE_TYPE(IEventLogger, "Modules.General.Abstraction", "IEventLogger", Interface);

} // namespace Modules::General::Abstraction
