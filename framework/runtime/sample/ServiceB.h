#pragma once
// ServiceB: a sample queued service (Order 1, ServiceId 2) that registers itself as the singleton of
// IServiceB and completes at once.

#include "framework/runtime/IRegisterable.h"
#include "framework/runtime/KnownServiceTypes.h"
#include "framework/runtime/sample/IServiceB.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Modules::General::InitializationQueue::Sample {

class ServiceB final : public IRegisterable, public IServiceB, public std::enable_shared_from_this<ServiceB> {
public:
    BRINDLE_OBJECT(ServiceB)

    ServiceB();

    int Order() const override { return 1; }
    int ServiceId() const override { return 2; }
    void Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                  ErrorCallback onErrorCallback) override;
    void Test() override;
};
BRINDLE_TYPE(ServiceB, "Modules.General.InitializationQueue.Sample", "ServiceB", Bases<IRegisterable, IServiceB>);
BRINDLE_QUEUE_SERVICE(ServiceB);

} // namespace Modules::General::InitializationQueue::Sample
