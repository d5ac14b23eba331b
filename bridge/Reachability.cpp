/*
 * Holds one process-wide setter that each newly constructed source overwrites, and passes status
 * reports to it. Reads and writes of the slot take its mutex.
 */
#include "bridge/Reachability.h"

#include <mutex>
#include <utility>

namespace Modules::Networking {

namespace {

struct SetterSlot {
    std::mutex mutex;
    Reachability::Setter setter;
};

SetterSlot& Slot() {
    // Built on first use, so a source made during static initialisation still finds a constructed
    // mutex.
    static SetterSlot slot;
    return slot;
}

} // namespace

Reachability::Reachability(Setter setter) {
    SetterSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    slot.setter = std::move(setter);
}

Reachability::Setter Reachability::networkStatusSetter() {
    SetterSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    return slot.setter;
}

void Reachability::ReportNetworkStatus(NetworkStatus status) {
    // Works on a copy, so the setter runs unlocked and may itself construct another source.
    const Setter setter = networkStatusSetter();
    if (!setter.IsEmpty()) {
        setter(status);
    }
}

NetworkStatus Reachability::ToNetworkStatus(std::int32_t value) {
    return static_cast<NetworkStatus>(value);
}

} // namespace Modules::Networking
