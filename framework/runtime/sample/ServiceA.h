#pragma once
// ServiceA: a sample queued service (Order 10, ServiceId 1) that registers itself as the singleton of
// IServiceA and completes at once.

#include "framework/runtime/IRegisterable.h"
#include "framework/runtime/KnownServiceTypes.h"
#include "framework/runtime/sample/IServiceA.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Modules::General::InitializationQueue::Sample {

class ServiceA final : public IRegisterable, public IServiceA, public std::enable_shared_from_this<ServiceA> {
public:
    BRINDLE_OBJECT(ServiceA)

    ServiceA();

    int Order() const override { return 10; }
    int ServiceId() const override { return 1; }
    void Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                  ErrorCallback onErrorCallback) override;
    void Test() override;
};
BRINDLE_TYPE(ServiceA, "Modules.General.InitializationQueue.Sample", "ServiceA", Bases<IRegisterable, IServiceA>);
BRINDLE_QUEUE_SERVICE(ServiceA);

} // namespace Modules::General::InitializationQueue::Sample
