#pragma once
// IAppHostPlugin: a plug-in layer of the host. Layer is read when the plug-in is added (to choose its chunk) and
// when it is removed, and must not change in between; Setup runs with the builder right after registration;
// ConfigureAsync and RunAsync are the two phases of the host's run (CommonAppHost.h).

#include "host/apphost/AppHostFwd.h"
#include "host/lifecycle/AppHostLayer.h"
#include "runtime/Object.h"
#include "runtime/Task.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Modules::Zellum {

class IAppHostPlugin : public virtual Runtime::Object {
public:
    virtual AppHostLayer Layer() const = 0;
    virtual void Setup(IAppHostBuilder& builder) = 0;
    virtual Runtime::Task<void> ConfigureAsync(std::shared_ptr<IAppHost> host) = 0;
    virtual Runtime::Task<void> RunAsync(std::shared_ptr<IAppHost> host) = 0;
};
BRINDLE_TYPE(IAppHostPlugin, "Modules.Zellum", "IAppHostPlugin", Interface);

} // namespace Modules::Zellum
