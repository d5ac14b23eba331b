#pragma once
// CommonAppHostDummy: a host whose platform start does nothing (completes at once). Nothing in the framework builds
// it; it serves hosts made by hand, such as tests.
//
// Thread safety: the main thread only.

#include "host/apphost/CommonAppHost.h"

#include <memory>

namespace Modules::Zellum {

class CommonAppHostDummy final : public CommonAppHost {
    struct Token {};

public:
    BRINDLE_OBJECT(CommonAppHostDummy)

    CommonAppHostDummy(Token /*token*/, std::shared_ptr<Ioc::IServiceContainer> serviceContainer,
                       std::shared_ptr<Ioc::IEventAggregator> eventAggregator,
                       std::shared_ptr<Modules::Zellum::AppLifecycleDispatcher> appLifecycleDispatcher,
                       std::shared_ptr<AppHostPluginsHub> plugins)
        : CommonAppHost(std::move(serviceContainer), std::move(eventAggregator), std::move(appLifecycleDispatcher),
                        std::move(plugins)) {}

    // Makes the host and binds it in its container (see CommonAppHost).
    static std::shared_ptr<CommonAppHostDummy>
    Create(std::shared_ptr<Ioc::IServiceContainer> serviceContainer,
           std::shared_ptr<Ioc::IEventAggregator> eventAggregator,
           std::shared_ptr<Modules::Zellum::AppLifecycleDispatcher> appLifecycleDispatcher,
           std::shared_ptr<AppHostPluginsHub> plugins) {
        return MakeRegistered<CommonAppHostDummy>(Token{}, std::move(serviceContainer), std::move(eventAggregator),
                                                  std::move(appLifecycleDispatcher), std::move(plugins));
    }

protected:
    Runtime::Task<void> RunAsyncImpl() override { return Runtime::Task<void>::CompletedTask(); }
};
BRINDLE_TYPE(CommonAppHostDummy, "Modules.Zellum", "CommonAppHostDummy", Bases<CommonAppHost>);

} // namespace Modules::Zellum
