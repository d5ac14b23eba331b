#pragma once
// Modules::Networking::ReachabilityAndroid: the network status from the plug-in's reachability class
// (com.tarnkit.QxNetworkReachability.QxNetworkReachability). Making it stores the setter, registers the class
// name "QxNetworkReachability" with its gateway, and registers a status proxy (shape int, time 0: each report
// reaches the main thread at the next frame update) with "QxNetworkReachabilityInit"; from then on the
// plug-in reports every change through it. A failing native call comes out of the constructor.
//
// Thread safety: made on the main thread; GetNetworkStatus from any thread.

#include "bridge/NetworkStatus.h"
#include "bridge/Reachability.h"
#include "runtime/TypeInfo.h"

#include <cstdint>

namespace Modules::Networking {

class ReachabilityAndroid final : public Reachability {
public:
    static constexpr const char* ClassName = "QxNetworkReachability";
    static constexpr const char* MethodInit = "QxNetworkReachabilityInit";
    static constexpr const char* MethodGetNetworkStatus = "QxNetworkReachabilityNetworkStatus";

    explicit ReachabilityAndroid(Setter setter);

    // "QxNetworkReachabilityNetworkStatus" read as a status (Reachability::ToNetworkStatus).
    NetworkStatus GetNetworkStatus() override;

    // The delegate behind the status proxy: reports the status through the setter.
    static void NetworkReachabilityChanged(std::int32_t networkStatus);
};
BRINDLE_TYPE(ReachabilityAndroid, "Modules.Networking", "ReachabilityAndroid", Bases<Reachability>);

} // namespace Modules::Networking
