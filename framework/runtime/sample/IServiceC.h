#pragma once
// IServiceC: the contract of the sample service ServiceC, a scene component.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::General::InitializationQueue::Sample {

class IServiceC : public virtual Runtime::Object {
public:
    // The name of the service's scene object.
    virtual std::string ObjectName() const = 0;
};
BRINDLE_TYPE(IServiceC, "Modules.General.InitializationQueue.Sample", "IServiceC", Interface);

} // namespace Modules::General::InitializationQueue::Sample
