/*
 * Binds itself to IServiceB and finishes within the same call, logging each stage on the way.
 */
#include "framework/runtime/sample/ServiceB.h"

#include "framework/runtime/CustomDebug.h"

namespace Modules::General::InitializationQueue::Sample {

ServiceB::ServiceB() {
    CustomDebug::Log("ServiceB::constructed");
}

void ServiceB::Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container,
                        CompleteCallback onCompleteCallback, ErrorCallback /*onErrorCallback*/) {
    CustomDebug::Log("ServiceB::registered");
    // The object must already be owned by a std::shared_ptr, or shared_from_this throws. The
    // binding is in place before completion is reported, so a lookup made from the callback can
    // succeed.
    Foundation::Ioc::CreateService<ServiceB>(*container, shared_from_this()).BindTo<IServiceB>().AsSingleton();
    if (onCompleteCallback) {
        onCompleteCallback();
    }
}

void ServiceB::Test() {
    CustomDebug::Log("ServiceB::Test");
}

} // namespace Modules::General::InitializationQueue::Sample
