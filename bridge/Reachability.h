#pragma once
// Modules::Networking::Reachability: the base of the sources of the network status (ReachabilityAndroid.h, the
// plug-in; ReachabilityEditor.h, the engine's own value). Every source stores the handler's setter
// (networkStatusSetter) when it is made, and the last source made wins.
//
// ToNetworkStatus takes the plug-in's number as it comes: a number outside the three statuses is stored and
// raised unchanged, and each reader decides what it means (the advertising manager treats only NotReachable as
// no network, the ad button only the two reachable statuses as reachable).
//
// Thread safety: the setter is guarded and may be read and written on any thread.

#include "bridge/NetworkStatus.h"
#include "runtime/Delegate.h"
#include "runtime/TypeInfo.h"

#include <cstdint>

namespace Modules::Networking {

class Reachability {
public:
    using Setter = Runtime::Delegate<void(NetworkStatus status)>;

    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;
    virtual ~Reachability() = default;

    virtual NetworkStatus GetNetworkStatus() = 0;

    // The setter the sources report to (empty before the first source).
    static Setter networkStatusSetter();
    // Reports `status` through the setter, when there is one.
    static void ReportNetworkStatus(NetworkStatus status);

    static NetworkStatus ToNetworkStatus(std::int32_t value);

protected:
    explicit Reachability(Setter setter);
};
BRINDLE_TYPE(Reachability, "Modules.Networking", "Reachability", Abstract);

} // namespace Modules::Networking
