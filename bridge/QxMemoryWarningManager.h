#pragma once
// QxMemoryWarningManager: the hook for the system's low-memory warnings, which this build does not receive:
// actions can be registered and unregistered, and MemoryWarningCallback (which nothing here calls) runs them.
//
// Thread safety: any thread; the list is guarded and the actions run without the lock, in registration order.

#include "runtime/Delegate.h"
#include "runtime/TypeInfo.h"

#include <vector>

class QxMemoryWarningManager final {
public:
    using QxMemoryManagerDelegate = Runtime::Delegate<void()>;

    QxMemoryWarningManager() = delete;

    static void Initialize();
    static bool initialized();
    // Each runs Initialize, then adds or removes (the most recent equal) action.
    static void RegisterMemoryWarning(const QxMemoryManagerDelegate& action);
    static void UnregisterMemoryWarning(const QxMemoryManagerDelegate& action);
    static void MemoryWarningCallback();

    static void ResetForTests();
};
BRINDLE_TYPE(QxMemoryWarningManager, "", "QxMemoryWarningManager");
