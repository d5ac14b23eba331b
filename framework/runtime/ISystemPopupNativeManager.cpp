/*
 * Keeps one process-wide shared pointer to the native manager behind a mutex.
 */
#include "framework/runtime/ISystemPopupNativeManager.h"

#include <mutex>
#include <utility>

namespace Modules::General {

namespace {

struct NativeSlot {
    std::mutex mutex;
    std::shared_ptr<ISystemPopupNativeManager> manager;
};

// Built on first call, so an Install from another file's static initialiser always finds a
// constructed slot.
NativeSlot& Slot() {
    static NativeSlot slot;
    return slot;
}

} // namespace

std::shared_ptr<ISystemPopupNativeManager>
ISystemPopupNativeManager::Install(std::shared_ptr<ISystemPopupNativeManager> manager) {
    NativeSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    return std::exchange(slot.manager, std::move(manager));
}

std::shared_ptr<ISystemPopupNativeManager> ISystemPopupNativeManager::Installed() {
    NativeSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    // The copy keeps the manager alive for the caller even if Install replaces it meanwhile.
    return slot.manager;
}

} // namespace Modules::General
