#pragma once
// CommonAppHostBuilder: collects a host's container, event hub, lifecycle handlers and plug-ins, and builds a
// CommonAppHostAndroid from them.
//
// The container and the hub are made on first read (a container with default options, an empty hub). They can be
// replaced only while unused: SetServiceContainer while the current container holds nothing but its three own
// registrations (InvalidOperationError "Failed to change a ServiceContainer implementation because current
// implementation is already in use. To avoid this issue you should call SetServiceContainer on top before any
// other methods of IAppHostBuilder."), SetEventAggregator while the current hub has no subscriber (the same text
// with EventAggregator). Giving none means "a default one on the next read".
//
// AddAppLifecycleHandler adds the handler (none ignored) at layer Application, order 0. AddPlugin registers the
// plug-in in the hub (none ignored; a second one of the same concrete type is refused before anything changes)
// and then calls its Setup with this builder. The dispatcher and the hub are shared with every host built, so
// what is added after Build reaches that host too; a second Build fails with the container's registration error,
// the first host being bound in the shared container.
//
// Thread safety: none; the main thread only.

#include "host/apphost/AppHostPluginsHub.h"
#include "host/apphost/IAppHostBuilder.h"
#include "host/ioc/EventAggregator.h"
#include "host/lifecycle/AppLifecycleDispatcher.h"

#include <memory>

namespace Modules::Zellum {

class CommonAppHostBuilder final : public IAppHostBuilder {
public:
    BRINDLE_OBJECT(CommonAppHostBuilder)

    std::shared_ptr<Ioc::IServiceContainer> ServiceContainer() override;
    std::shared_ptr<Ioc::IEventAggregator> EventAggregator();
    CommonAppHostBuilder& SetServiceContainer(std::shared_ptr<Ioc::IServiceContainer> container) override;
    CommonAppHostBuilder& SetEventAggregator(std::shared_ptr<Ioc::IEventAggregator> aggregator);
    CommonAppHostBuilder& AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> handler) override;
    CommonAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) override;
    std::shared_ptr<IAppHostPlugin> GetPlugin(const Runtime::TypeInfo& type) const override;
    using IAppHostBuilder::GetPlugin;
    std::shared_ptr<IAppHost> Build() override;

    const std::shared_ptr<Modules::Zellum::AppLifecycleDispatcher>& AppLifecycleDispatcher() const noexcept {
        return appLifecycleDispatcher_;
    }
    const std::shared_ptr<AppHostPluginsHub>& Plugins() const noexcept { return plugins_; }

private:
    std::shared_ptr<Ioc::IServiceContainer> serviceContainer_;
    std::shared_ptr<Ioc::IEventAggregator> eventAggregator_;
    std::shared_ptr<Modules::Zellum::AppLifecycleDispatcher> appLifecycleDispatcher_ =
        std::make_shared<Modules::Zellum::AppLifecycleDispatcher>();
    std::shared_ptr<AppHostPluginsHub> plugins_ = std::make_shared<AppHostPluginsHub>();
};
BRINDLE_TYPE(CommonAppHostBuilder, "Modules.Zellum", "CommonAppHostBuilder", Bases<IAppHostBuilder>);

} // namespace Modules::Zellum
