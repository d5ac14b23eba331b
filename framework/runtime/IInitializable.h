#pragma once
// IInitializable: a sub-service of a composite service (an analytics back end, an ad provider), started by a
// ServicesInitializer (ServicesInitializer.h).

#include "framework/runtime/InitializationStatus.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Modules::General::ServicesInitialization {

using InitializationQueue::InitializationStatus;

class IInitializable : public virtual Runtime::Object {
public:
    // The report of a start: the reporting sub-service and its status. Sub-services may report from any
    // thread, and some report more than once.
    using ServiceInitializedHandler = Runtime::Delegate<void(IInitializable& service, InitializationStatus status)>;

    // Event OnServiceInitialized. Subscribing and unsubscribing must be safe from any thread.
    virtual void AddOnServiceInitialized(ServiceInitializedHandler handler) = 0;
    virtual void RemoveOnServiceInitialized(const ServiceInitializedHandler& handler) = 0;

    // Start this sub-service on a worker thread.
    virtual bool IsAsyncInitializationEnabled() const = 0;
    // Preparation on the starting thread, called before a start on a worker thread only.
    virtual void PreInitialize() = 0;
    virtual void SetUserConsent(bool isConsentAvailable) = 0;
    // Starts the sub-service; it reports later (or at once) through OnServiceInitialized.
    virtual void Initialize() = 0;
};
BRINDLE_TYPE(IInitializable, "Modules.General.ServicesInitialization", "IInitializable", Interface);

} // namespace Modules::General::ServicesInitialization
