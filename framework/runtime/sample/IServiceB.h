#pragma once
// IServiceB: the contract of the sample service ServiceB.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Modules::General::InitializationQueue::Sample {

class IServiceB : public virtual Runtime::Object {
public:
    virtual void Test() = 0;
};
BRINDLE_TYPE(IServiceB, "Modules.General.InitializationQueue.Sample", "IServiceB", Interface);

} // namespace Modules::General::InitializationQueue::Sample
