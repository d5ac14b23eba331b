#pragma once
// IEventsSamplingService: the install's filter of analytics events, decided by the A/B-test service.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <vector>

namespace Modules::General::Abstraction {

class IEventsSamplingService : public virtual Runtime::Object {
public:
    virtual bool IsBlockingEventsEnabled() const = 0;
    // The names of the events not to send while blocking is enabled.
    virtual std::vector<std::string> BlockedEventsList() const = 0;
};
BRINDLE_TYPE(IEventsSamplingService, "Modules.General.Abstraction", "IEventsSamplingService", Interface);

} // namespace Modules::General::Abstraction
