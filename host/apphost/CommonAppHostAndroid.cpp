#include "host/apphost/CommonAppHostAndroid.h"

namespace Modules::Zellum {

std::shared_ptr<CommonAppHostAndroid>
CommonAppHostAndroid::Create(std::shared_ptr<Ioc::IServiceContainer> serviceContainer,
                             std::shared_ptr<Ioc::IEventAggregator> eventAggregator,
                             std::shared_ptr<Modules::Zellum::AppLifecycleDispatcher> appLifecycleDispatcher,
                             std::shared_ptr<AppHostPluginsHub> plugins) {
    return MakeRegistered<CommonAppHostAndroid>(Token{}, std::move(serviceContainer), std::move(eventAggregator),
                                                std::move(appLifecycleDispatcher), std::move(plugins));
}

Runtime::Task<void> CommonAppHostAndroid::RunAsyncImpl() {
    appHostClass_ = Platform::Java::JavaClass::ForName("org.zellum.foundation.apphost.AppHost");
    appHostClass_->CallStatic("run", {});
    return Runtime::Task<void>::CompletedTask();
}

} // namespace Modules::Zellum
