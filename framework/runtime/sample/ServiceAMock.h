/*
 * Declares a queue service that implements IServiceA with the same order and id as ServiceA, but
 * whose Register only reports completion.
 */
#pragma once
// ServiceAMock: a stand-in for ServiceA (Order 10, ServiceId 1) that completes at once without registering
// anything.

#include "framework/runtime/IRegisterable.h"
#include "framework/runtime/KnownServiceTypes.h"
#include "framework/runtime/sample/IServiceA.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Modules::General::InitializationQueue::Sample {

// Has no std::enable_shared_from_this base, unlike ServiceA, because Register never hands out a
// pointer to itself; binding the object there the way ServiceA does would require it.
class ServiceAMock final : public IRegisterable, public IServiceA {
public:
    BRINDLE_OBJECT(ServiceAMock)

    int Order() const override { return 10; }
    // Equal to the id of ServiceA, so the id alone does not tell the two apart.
    int ServiceId() const override { return 1; }
    void Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                  ErrorCallback onErrorCallback) override;
    void Test() override;
};
BRINDLE_TYPE(ServiceAMock, "Modules.General.InitializationQueue.Sample", "ServiceAMock",
             Bases<IRegisterable, IServiceA>);
BRINDLE_QUEUE_SERVICE(ServiceAMock);

} // namespace Modules::General::InitializationQueue::Sample
