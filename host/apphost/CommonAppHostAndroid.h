#pragma once
// CommonAppHostAndroid: the host the builder builds. Its platform start finds the Java class
// "org.zellum.foundation.apphost.AppHost" through the Java VM (platform/java/JavaVm.h), keeps its handle, calls
// its static method "run" (no arguments, no result) and completes at once, with the calling thread attached to the
// VM for the calls where the VM requires it; a missing class or a failing "run" fails the run with the
// JavaException the VM gives.
//
// Thread safety: the main thread only.

#include "host/apphost/CommonAppHost.h"
#include "platform/java/JavaVm.h"

#include <memory>

namespace Modules::Zellum {

class CommonAppHostAndroid final : public CommonAppHost {
    struct Token {};

public:
    BRINDLE_OBJECT(CommonAppHostAndroid)

    // Public for make_shared only: Create makes hosts.
    CommonAppHostAndroid(Token /*token*/, std::shared_ptr<Ioc::IServiceContainer> serviceContainer,
                         std::shared_ptr<Ioc::IEventAggregator> eventAggregator,
                         std::shared_ptr<Modules::Zellum::AppLifecycleDispatcher> appLifecycleDispatcher,
                         std::shared_ptr<AppHostPluginsHub> plugins)
        : CommonAppHost(std::move(serviceContainer), std::move(eventAggregator), std::move(appLifecycleDispatcher),
                        std::move(plugins)) {}

    // Makes the host and binds it in its container (see CommonAppHost).
    static std::shared_ptr<CommonAppHostAndroid>
    Create(std::shared_ptr<Ioc::IServiceContainer> serviceContainer,
           std::shared_ptr<Ioc::IEventAggregator> eventAggregator,
           std::shared_ptr<Modules::Zellum::AppLifecycleDispatcher> appLifecycleDispatcher,
           std::shared_ptr<AppHostPluginsHub> plugins);

    // The Java class's handle once the platform start has made it.
    const Platform::Java::JavaClassHandle& AppHostClass() const noexcept { return appHostClass_; }

protected:
    Runtime::Task<void> RunAsyncImpl() override;

private:
    Platform::Java::JavaClassHandle appHostClass_;
};
BRINDLE_TYPE(CommonAppHostAndroid, "Modules.Zellum", "CommonAppHostAndroid", Bases<CommonAppHost>);

} // namespace Modules::Zellum
