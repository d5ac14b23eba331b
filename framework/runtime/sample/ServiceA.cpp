/*
 * Logs construction, registration and use, so the log shows when the queue reaches each stage.
 */
#include "framework/runtime/sample/ServiceA.h"

#include "framework/runtime/CustomDebug.h"

namespace Modules::General::InitializationQueue::Sample {

ServiceA::ServiceA() {
    CustomDebug::Log("ServiceA::constructed");
}

void ServiceA::Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container,
                        CompleteCallback onCompleteCallback, ErrorCallback /*onErrorCallback*/) {
    CustomDebug::Log("ServiceA::registered");
    // shared_from_this needs a std::shared_ptr to own this object already; otherwise it throws
    // std::bad_weak_ptr. Binding precedes the callback so that code run on completion can find
    // IServiceA.
    Foundation::Ioc::CreateService<ServiceA>(*container, shared_from_this()).BindTo<IServiceA>().AsSingleton();
    if (onCompleteCallback) {
        onCompleteCallback();
    }
}

void ServiceA::Test() {
    CustomDebug::Log("ServiceA::Test");
}

} // namespace Modules::General::InitializationQueue::Sample
