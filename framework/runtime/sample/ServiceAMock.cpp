/*
 * Reports completion straight from Register and leaves the container alone, so this call binds
 * nothing to IServiceA.
 */
#include "framework/runtime/sample/ServiceAMock.h"

#include "framework/runtime/CustomDebug.h"

namespace Modules::General::InitializationQueue::Sample {

void ServiceAMock::Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> /*container*/,
                            CompleteCallback onCompleteCallback, ErrorCallback /*onErrorCallback*/) {
    if (onCompleteCallback) {
        onCompleteCallback();
    }
}

// The logged class name tells this object's output from that of ServiceA.
void ServiceAMock::Test() {
    CustomDebug::Log("ServiceAMock::Test");
}

} // namespace Modules::General::InitializationQueue::Sample
