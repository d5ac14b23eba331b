#pragma once
// IEvent: the marker of event records. The aggregator accepts events of any type; records implementing IEvent
// are runtime objects, so that subscribers of IEvent or of a base record receive them too.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Foundation::Ioc {

class IEvent : public virtual Runtime::Object {};
BRINDLE_TYPE(IEvent, "Foundation.Ioc", "IEvent", Interface);

} // namespace Foundation::Ioc
