#pragma once
// IServiceA: the contract of the sample service ServiceA.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Modules::General::InitializationQueue::Sample {

class IServiceA : public virtual Runtime::Object {
public:
    virtual void Test() = 0;
};
BRINDLE_TYPE(IServiceA, "Modules.General.InitializationQueue.Sample", "IServiceA", Interface);

} // namespace Modules::General::InitializationQueue::Sample
