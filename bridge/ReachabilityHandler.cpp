#include "bridge/ReachabilityHandler.h"

#include "bridge/ReachabilityAndroid.h"

#include <utility>

namespace Modules::Networking {

namespace {

struct HandlerSlots {
    std::shared_ptr<ReachabilityHandler> instance;
    // A handler whose source is registered but whose first reading failed.
    std::shared_ptr<ReachabilityHandler> pending;
};

HandlerSlots& Slots() {
    static HandlerSlots slots;
    return slots;
}

} // namespace

ReachabilityHandler& ReachabilityHandler::Instance() {
    HandlerSlots& slots = Slots();
    if (slots.instance != nullptr) {
        return *slots.instance;
    }
    if (slots.pending == nullptr) {
        auto made = std::make_shared<ReachabilityHandler>();
        // The setter holds the handler weakly: a report queued for a handler that was forgotten does nothing.
        const std::weak_ptr<ReachabilityHandler> weak = made;
        Reachability::Setter setter([weak](Status status) {
            if (const auto handler = weak.lock()) {
                handler->SetNetworkStatus(status);
            }
        });
        made->source = std::make_unique<ReachabilityAndroid>(std::move(setter));
        slots.pending = std::move(made);
    }
    slots.pending->networkStatus.store(slots.pending->source->GetNetworkStatus());
    slots.instance = std::move(slots.pending);
    return *slots.instance;
}

void ReachabilityHandler::SetNetworkStatus(Status status) {
    if (networkStatus.exchange(status) == status) {
        return;
    }
    networkReachabilityStatusChanged.Invoke(status);
}

void ReachabilityHandler::ResetForTests() {
    Slots() = HandlerSlots{};
}

} // namespace Modules::Networking
