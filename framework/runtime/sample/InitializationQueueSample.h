#pragma once
// InitializationQueueSample: a scene component that shows the start-up queue. When it wakes it queues
// ServiceA (Order 10), ServiceB (Order 1) and ServiceC (Order -1, made from serviceCTemplate) on the process's
// queue and applies it, so they register in the order C, B, A. On completion it calls Test of IServiceA and
// IServiceB when the service locator finds them and logs the name of IServiceC's object ("" when there is
// none); on an error it logs "Initialization queue failed!". Nothing in the game creates it.
//
// Thread: the main thread only.

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "framework/runtime/IRegisterable.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Modules::General::InitializationQueue::Sample {

class InitializationQueueSample final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(InitializationQueueSample)

    // The template ServiceC is made from.
    std::shared_ptr<Engine::Template> serviceCTemplate;

    BRINDLE_FIELDS(InitializationQueueSample, BRINDLE_FIELD(serviceCTemplate))

protected:
    void Awake() override;

private:
    void OnComplete();
    void OnError(IRegisterable& service, InitializationStatus status);
};
BRINDLE_TYPE(InitializationQueueSample, "Modules.General.InitializationQueue.Sample", "InitializationQueueSample",
             Bases<Engine::Behaviour>);

} // namespace Modules::General::InitializationQueue::Sample
