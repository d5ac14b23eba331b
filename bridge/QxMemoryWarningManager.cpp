/*
 * Keeps a process-wide list of low-memory actions next to an initialized flag. The flag gates
 * nothing: the callback runs the list whether it is set or not.
 */
#include "bridge/QxMemoryWarningManager.h"

#include "runtime/ConcurrentEvent.h"

#include <atomic>

namespace {

struct MemoryWarningState {
    std::atomic<bool> initialized{false};
    Runtime::ConcurrentEvent<> onMemoryWarning;
};

MemoryWarningState& State() {
    static MemoryWarningState state;
    return state;
}

} // namespace

void QxMemoryWarningManager::Initialize() {
    State().initialized.store(true);
}

bool QxMemoryWarningManager::initialized() {
    return State().initialized.load();
}

void QxMemoryWarningManager::RegisterMemoryWarning(const QxMemoryManagerDelegate& action) {
    Initialize();
    State().onMemoryWarning.Add(action);
}

void QxMemoryWarningManager::UnregisterMemoryWarning(const QxMemoryManagerDelegate& action) {
    // Unregistering sets the flag too, even when the action was never registered, so initialized()
    // does not prove that any action is listed.
    Initialize();
    State().onMemoryWarning.Remove(action);
}

void QxMemoryWarningManager::MemoryWarningCallback() {
    State().onMemoryWarning.Invoke();
}

void QxMemoryWarningManager::ResetForTests() {
    State().initialized.store(false);
    State().onMemoryWarning.Clear();
}
