#pragma once
// IInitializationResultNotifier: a composite framework service that reports its combined start-up status once
// every part of it has started.

#include "framework/runtime/InitializationStatus.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Modules::General::Abstraction {

using InitializationQueue::InitializationStatus;

class IInitializationResultNotifier : public virtual Runtime::Object {
public:
    using InitializedHandler = Runtime::Delegate<void(InitializationStatus status)>;

    // Event OnInitialized.
    virtual void AddOnInitialized(InitializedHandler handler) = 0;
    virtual void RemoveOnInitialized(const InitializedHandler& handler) = 0;
};
BRINDLE_TYPE(IInitializationResultNotifier, "Modules.General.Abstraction", "IInitializationResultNotifier", Interface);

} // namespace Modules::General::Abstraction
