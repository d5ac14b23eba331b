/*
 * Connects the plug-in's reachability class to the shared setter: the status is asked for through
 * a static call, and changes arrive through a proxy.
 */
#include "bridge/ReachabilityAndroid.h"

#include "bridge/QxAndroidJavaCallback.h"
#include "bridge/QxAndroidJavaSingletone.h"

#include <utility>

namespace Modules::Networking {

namespace {

using Gateway = QxAndroidJavaSingletone<ReachabilityAndroid>;

} // namespace

// The base stores the setter first, so it is already in place when the init call hands over the
// proxy.
ReachabilityAndroid::ReachabilityAndroid(Setter setter) : Reachability(std::move(setter)) {
    // The name must be known to the gateway before the static call below.
    Gateway::RegisterClassName(ClassName);
    auto proxy = QxAndroidJavaCallback::ProxyCallback(
        Runtime::Delegate<void(std::int32_t)>(&ReachabilityAndroid::NetworkReachabilityChanged), 0.0F);
    Gateway::CallStatic(MethodInit, {Platform::Java::JavaProxyRef(std::move(proxy))});
}

NetworkStatus ReachabilityAndroid::GetNetworkStatus() {
    return ToNetworkStatus(Gateway::CallStatic<std::int32_t>(MethodGetNetworkStatus, {}));
}

void ReachabilityAndroid::NetworkReachabilityChanged(std::int32_t networkStatus) {
    ReportNetworkStatus(ToNetworkStatus(networkStatus));
}

} // namespace Modules::Networking
