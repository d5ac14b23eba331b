#pragma once
// IServiceProvider: the one operation every container, scope and factory argument offers: the service
// object bound to a type, or none.
//
// Both containers built on this core share it, as they shared the platform's interface of this name.
//
// Thread safety: as the implementation says; the containers' providers may be called from any thread.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace IocCore {

class IServiceProvider : public virtual Runtime::Object {
public:
    // The service bound to `serviceType`, or nullptr when nothing answers.
    virtual std::shared_ptr<Runtime::Object> GetService(const Runtime::TypeInfo& serviceType) = 0;
};
BRINDLE_TYPE(IServiceProvider, "System", "IServiceProvider", Interface);

} // namespace IocCore
