#pragma once
// IEventAggregatorScope: a group of subscriptions of one aggregator that Dispose removes together.

#include "framework/ioc/ISubscribersCollection.h"
#include "runtime/IDisposable.h"
#include "runtime/TypeInfo.h"

namespace Foundation::Ioc {

// Dispose removes every subscription made through the scope from its aggregator; the scope stays usable.
class IEventAggregatorScope : public ISubscribersCollection, public Runtime::IDisposable {};
BRINDLE_TYPE(IEventAggregatorScope, "Foundation.Ioc", "IEventAggregatorScope", Interface,
             Bases<ISubscribersCollection, Runtime::IDisposable>);

} // namespace Foundation::Ioc
