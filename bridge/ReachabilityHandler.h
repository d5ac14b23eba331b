#pragma once
// Modules::Networking::ReachabilityHandler: the device's current network status for the whole application, and
// the event NetworkReachabilityStatusChanged, raised when it changes.
//
// Instance() makes the handler on first use: it makes the plug-in source (ReachabilityAndroid.h) with the
// handler's setter, which registers the status proxy, then reads the first status and stores it without the
// event. The handler is kept only once both have succeeded. The process has one status proxy: when the first
// reading fails after the proxy was registered, the error goes to the caller, the source stays, and the next
// Instance() only reads again; when the registration itself fails, the next use starts over.
//
// NetworkStatus reads the held status; SetNetworkStatus stores a different status and then raises the event with
// it, and does nothing for the held one. Plug-in reports reach the setter on the main thread at the next frame
// update after they came (time 0), so the status and the event live on the main thread; a report that comes
// while the handler is being made is compared with the first reading. A number outside the three statuses is
// stored and raised unchanged (Reachability::ToNetworkStatus).
//
// Thread safety: Instance and SetNetworkStatus on the main thread; NetworkStatus from any thread; subscribing and
// unsubscribing from any thread (the handler list is replaced as a whole, and a raise reads it once).

#include "bridge/NetworkStatus.h"
#include "bridge/Reachability.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/TypeInfo.h"

#include <atomic>
#include <memory>

namespace Modules::Networking {

class ReachabilityHandler final : public std::enable_shared_from_this<ReachabilityHandler> {
public:
    using Status = Modules::Networking::NetworkStatus;
    using StatusChangedHandler = Runtime::Delegate<void(Status status)>;

    static ReachabilityHandler& Instance();

    Status NetworkStatus() const noexcept { return networkStatus.load(); }
    void SetNetworkStatus(Status status);

    void AddNetworkReachabilityStatusChanged(const StatusChangedHandler& handler) {
        networkReachabilityStatusChanged.Add(handler);
    }
    void RemoveNetworkReachabilityStatusChanged(const StatusChangedHandler& handler) {
        networkReachabilityStatusChanged.Remove(handler);
    }

    // Forgets the handler, so that the next Instance() makes a new one (tests). Reports still queued for the old
    // one are dropped.
    static void ResetForTests();

    ReachabilityHandler() = default;
    ReachabilityHandler(const ReachabilityHandler&) = delete;
    ReachabilityHandler& operator=(const ReachabilityHandler&) = delete;

private:
    std::atomic<Status> networkStatus{Status::NotReachable};
    Runtime::ConcurrentEvent<Status> networkReachabilityStatusChanged;
    std::unique_ptr<Reachability> source;
};
BRINDLE_TYPE(ReachabilityHandler, "Modules.Networking", "ReachabilityHandler");

} // namespace Modules::Networking
