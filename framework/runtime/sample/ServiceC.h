#pragma once
// ServiceC: a sample queued service that is a scene component (Order -1, ServiceId 111), made from an object
// template. It registers itself as the singleton of IServiceC and completes at once.
//
// The container holds the component without owning it (its game object does), so the registration answers a
// destroyed component once its object is gone: a sample may do that, a real service made from a template must
// outlive its registration (the queue keeps such objects across scene loads).

#include "engine/core/Behaviour.h"
#include "framework/runtime/IRegisterable.h"
#include "framework/runtime/KnownServiceTypes.h"
#include "framework/runtime/sample/IServiceC.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

namespace Modules::General::InitializationQueue::Sample {

class ServiceC final : public Engine::Behaviour, public IRegisterable, public IServiceC {
public:
    BRINDLE_OBJECT(ServiceC)

    int Order() const override { return -1; }
    int ServiceId() const override { return 111; }
    void Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                  ErrorCallback onErrorCallback) override;
    std::string ObjectName() const override;

    BRINDLE_FIELDS(ServiceC)
};
BRINDLE_TYPE(ServiceC, "Modules.General.InitializationQueue.Sample", "ServiceC",
             Bases<Engine::Behaviour, IRegisterable, IServiceC>);
BRINDLE_QUEUE_SERVICE(ServiceC);

} // namespace Modules::General::InitializationQueue::Sample
