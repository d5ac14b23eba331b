#pragma once
// IEventAggregatorScope: a group of subscriptions of one aggregator that Dispose removes together.

#include "runtime/IDisposable.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/ISubscribersCollection.h"

namespace IocCore {

// Dispose removes every subscription made through the scope from its aggregator; the scope stays usable.
class IEventAggregatorScope : public virtual ISubscribersCollection, public Runtime::IDisposable {};

} // namespace IocCore
