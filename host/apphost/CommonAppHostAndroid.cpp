/*
 * Starts the host on Android through one synchronous static call into Java, made on the thread
 * that runs the host.
 */
#include "host/apphost/CommonAppHostAndroid.h"

#include "platform/java/ScopedJavaAttachment.h"
#include "platform/java/zellum/AppHostJavaClass.h"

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
    Platform::Java::JavaVm& vm = Platform::Java::JavaVm::Current();
    // Declared before the first VM call and held to the end of the scope, so the class lookup and
    // the call both run under it.
    const Platform::Java::ScopedJavaAttachment attachment(vm);
    appHostClass_ = vm.FindClass(Platform::Java::Zellum::AppHostJavaClass::JavaName);
    // The handle is stored before this call, so it stays set when "run" fails; the error leaves as
    // a throw, not inside a returned task.
    vm.CallStaticVoid(appHostClass_, "run", {});
    return Runtime::Task<void>::CompletedTask();
}

} // namespace Modules::Zellum
