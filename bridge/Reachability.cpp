#include "bridge/Reachability.h"

#include "framework/runtime/CustomDebug.h"

#include <mutex>
#include <string>
#include <utility>

namespace Modules::Networking {

namespace {

struct SetterSlot {
    std::mutex mutex;
    Reachability::Setter setter;
};

SetterSlot& Slot() {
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
    const Setter setter = networkStatusSetter();
    if (!setter.IsEmpty()) {
        setter(status);
    }
}

NetworkStatus Reachability::ToNetworkStatus(std::int32_t value) {
    switch (value) {
    case 0:
        return NetworkStatus::NotReachable;
    case 1:
        return NetworkStatus::ReachableViaWwan;
    case 2:
        return NetworkStatus::ReachableViaWiFi;
    default:
        CustomDebug::LogWarning("Unknown network status " + std::to_string(value) + ", read as NotReachable");
        return NetworkStatus::NotReachable;
    }
}

} // namespace Modules::Networking
