/*
 * Gathers the parts of a host through chainable calls and hands them over together in Build. The
 * container and the hub are read through their getters, even by the setters' own checks, so a null
 * field just means "not made yet". A plug-in's Setup gets this same builder and can add more to it
 * before AddPlugin returns.
 */
#include "host/apphost/CommonAppHostBuilder.h"

#include "host/apphost/CommonAppHostAndroid.h"
#include "host/lifecycle/AppLifecycleDispatcherExtensions.h"
#include "runtime/Errors.h"

namespace Modules::Zellum {

std::shared_ptr<Ioc::IServiceContainer> CommonAppHostBuilder::ServiceContainer() {
    if (serviceContainer_ == nullptr) {
        serviceContainer_ = std::make_shared<Ioc::ServiceContainer>();
    }
    return serviceContainer_;
}

std::shared_ptr<Ioc::IEventAggregator> CommonAppHostBuilder::EventAggregator() {
    if (eventAggregator_ == nullptr) {
        eventAggregator_ = std::make_shared<Ioc::EventAggregator>();
    }
    return eventAggregator_;
}

CommonAppHostBuilder& CommonAppHostBuilder::SetServiceContainer(std::shared_ptr<Ioc::IServiceContainer> container) {
    // The getter makes a default container when there is none, so there is one to count: 3 still
    // allows the change, 4 throws and leaves the current one in place.
    if (ServiceContainer()->Count() > 3) {
        throw Runtime::InvalidOperationError(
            "Failed to change a ServiceContainer implementation because current implementation is already in use. To "
            "avoid this issue you should call SetServiceContainer on top before any other methods of "
            "IAppHostBuilder.");
    }
    serviceContainer_ = std::move(container);
    return *this;
}

CommonAppHostBuilder& CommonAppHostBuilder::SetEventAggregator(std::shared_ptr<Ioc::IEventAggregator> aggregator) {
    if (EventAggregator()->SubscribersCount() > 0) {
        throw Runtime::InvalidOperationError(
            "Failed to change a EventAggregator implementation because current implementation is already in use. To "
            "avoid this issue you should call SetEventAggregator on top before any other methods of "
            "IAppHostBuilder.");
    }
    eventAggregator_ = std::move(aggregator);
    return *this;
}

CommonAppHostBuilder& CommonAppHostBuilder::AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> handler) {
    if (handler != nullptr) {
        AppLifecycleDispatcherExtensions::Add(*appLifecycleDispatcher_, std::move(handler));
    }
    return *this;
}

CommonAppHostBuilder& CommonAppHostBuilder::AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) {
    if (plugin != nullptr) {
        // Registration comes before Setup, so a refused duplicate never has its Setup run. If
        // Setup throws, the plug-in stays registered.
        plugins_->AddPlugin(plugin);
        plugin->Setup(*this);
    }
    return *this;
}

std::shared_ptr<IAppHostPlugin> CommonAppHostBuilder::GetPlugin(const Runtime::TypeInfo& type) const {
    return plugins_->GetPlugin(type);
}

std::shared_ptr<IAppHost> CommonAppHostBuilder::Build() {
    // The getters supply defaults for a container or hub that is still null; the builder keeps its
    // own references to all four parts.
    return CommonAppHostAndroid::Create(ServiceContainer(), EventAggregator(), appLifecycleDispatcher_, plugins_);
}

} // namespace Modules::Zellum
