#pragma once
// AppLifecycleDispatcherExtensions: the four forms of Add that build a descriptor, pass it to the dispatcher and
// give it back (also when the dispatcher ignored it because the handler was registered already).

#include "host/lifecycle/AppLifecycleHandlerDescriptor.h"
#include "host/lifecycle/IAppLifecycleDispatcher.h"

#include <cstdint>
#include <memory>

namespace Modules::Zellum {

class AppLifecycleDispatcherExtensions {
public:
    AppLifecycleDispatcherExtensions() = delete;

    static std::shared_ptr<IAppLifecycleHandlerDescriptor> Add(IAppLifecycleDispatcher& dispatcher,
                                                               std::shared_ptr<IAppLifecycleHandler> handler,
                                                               AppHostLayer layer = AppHostLayer::Application,
                                                               std::int32_t order = 0) {
        auto descriptor = std::make_shared<AppLifecycleHandlerDescriptor>(std::move(handler), layer, order);
        dispatcher.Add(descriptor);
        return descriptor;
    }
    static std::shared_ptr<IAppLifecycleHandlerDescriptor>
    Add(IAppLifecycleDispatcher& dispatcher, std::shared_ptr<IAppLifecycleHandler> handler, std::int32_t order) {
        return Add(dispatcher, std::move(handler), AppHostLayer::Application, order);
    }
};

} // namespace Modules::Zellum
