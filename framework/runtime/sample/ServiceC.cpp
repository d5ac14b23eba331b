/*
 * Registers a scene component as a container service, although its game object and not the
 * container decides how long it lives.
 */
#include "framework/runtime/sample/ServiceC.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/runtime/CustomDebug.h"

namespace Modules::General::InitializationQueue::Sample {

BRINDLE_COMPONENT(ServiceC);

void ServiceC::Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container,
                        CompleteCallback onCompleteCallback, ErrorCallback /*onErrorCallback*/) {
    CustomDebug::Log("ServiceC::registered");
    // Not owning: the component belongs to its game object.
    const std::shared_ptr<ServiceC> self(std::shared_ptr<void>(), this);
    // The pointer has an empty owner, so its use_count is 0 while get() still returns this: copies
    // never delete the component, and a std::weak_ptr made from it counts as expired at once.
    Foundation::Ioc::CreateService<ServiceC>(*container, self).BindTo<IServiceC>().AsSingleton();
    if (onCompleteCallback) {
        onCompleteCallback();
    }
}

// Call only while the component's game object exists, since the name is read from it on each call.
std::string ServiceC::ObjectName() const {
    return gameObject()->name();
}

} // namespace Modules::General::InitializationQueue::Sample
