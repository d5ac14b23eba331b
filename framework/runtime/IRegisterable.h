#pragma once
// IRegisterable: a framework service that the start-up queue (InitializationQueue.h) creates and registers.

#include "framework/ioc/Ioc.h"
#include "framework/runtime/InitializationStatus.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Modules::General::InitializationQueue {

class IRegisterable : public virtual Runtime::Object {
public:
    // Called once when the service is done.
    using CompleteCallback = Runtime::Delegate<void()>;
    // Called once, instead of the completion callback, when the service could not (fully) start: the service
    // itself and its status.
    using ErrorCallback = Runtime::Delegate<void(IRegisterable& service, InitializationStatus status)>;

    // The sort key of the queue: lower registers first.
    virtual int Order() const = 0;
    // The service's number (the queue does not use it).
    virtual int ServiceId() const = 0;
    // Starts the service; it registers itself in `container` and then calls one of the callbacks (either may
    // be empty), at once or later, from any thread.
    virtual void Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container,
                          CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) = 0;
};
BRINDLE_TYPE(IRegisterable, "Modules.General.InitializationQueue", "IRegisterable", Interface);

} // namespace Modules::General::InitializationQueue
