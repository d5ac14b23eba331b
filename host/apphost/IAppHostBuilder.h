#pragma once
// IAppHostBuilder: collects what a host is made of and builds it (CommonAppHostBuilder.h).

#include "host/apphost/AppHostFwd.h"
#include "host/apphost/IAppHostPlugin.h"
#include "host/ioc/Ioc.h"
#include "host/lifecycle/IAppLifecycleHandler.h"

#include <memory>

namespace Modules::Zellum {

class IAppHostBuilder : public virtual Runtime::Object {
public:
    virtual std::shared_ptr<Ioc::IServiceContainer> ServiceContainer() = 0;
    virtual IAppHostBuilder& SetServiceContainer(std::shared_ptr<Ioc::IServiceContainer> container) = 0;
    virtual IAppHostBuilder& AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> handler) = 0;
    virtual IAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) = 0;
    // The registered plug-in of exactly that concrete type, or none.
    virtual std::shared_ptr<IAppHostPlugin> GetPlugin(const Runtime::TypeInfo& type) const = 0;
    virtual std::shared_ptr<IAppHost> Build() = 0;

    template <class T> std::shared_ptr<T> GetPlugin() const {
        return std::dynamic_pointer_cast<T>(GetPlugin(Runtime::TypeOf<T>()));
    }
};
BRINDLE_TYPE(IAppHostBuilder, "Modules.Zellum", "IAppHostBuilder", Interface);

} // namespace Modules::Zellum
