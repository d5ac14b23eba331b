#pragma once
// IServiceScopeFactory: makes resolution scopes of one container.
//
// The core's form is shared by every container; each container's own form (Configured::IServiceScopeFactory<C>,
// Configured.h) derives from it and carries the container's display name.

#include "runtime/Object.h"

#include <memory>

namespace IocCore {

class IServiceScope;

class IServiceScopeFactory : public virtual Runtime::Object {
public:
    // A new scope, owned by the caller. Its run-time class is the container's own scope class, so it is also the
    // container's IServiceScope form.
    virtual std::shared_ptr<IServiceScope> CreateScope() = 0;
};

} // namespace IocCore
