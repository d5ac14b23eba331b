#pragma once
// QxNetworkReachabilityPlugin: the plug-in's reachability class,
// com.tarnkit.QxNetworkReachability.QxNetworkReachability, on the desktop.
//
// Native methods: "QxNetworkReachabilityInit" (proxy of shape int) keeps the proxy to which each later change of
// the status is reported; "QxNetworkReachabilityNetworkStatus" → int, the current status: 0 not reachable,
// 1 through a mobile network, 2 through a local network (Wi-Fi).
//
// The status starts as the machine's own (SystemStatus): 2 when a network interface other than the loopback
// one is up, 0 when none is, and 2 when the system does not tell.
//
// Script hooks (besides JavaClass's): SetNetworkStatus (a change is reported, the same value is not),
// ReportNetworkStatus (a report whatever the value, also one outside the three statuses), and Inits (how many
// proxies were registered).
//
// Thread safety: any thread.

#include "platform/java/JavaClass.h"
#include "platform/java/JavaValue.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace Platform::Java::Tarnkit {

class QxNetworkReachabilityPlugin final : public JavaClass {
public:
    static constexpr std::string_view JavaName = "com.tarnkit.QxNetworkReachability.QxNetworkReachability";

    explicit QxNetworkReachabilityPlugin(JavaVm& vm);

    // The machine's status, read from the network interfaces in `interfacesFolder`.
    static std::int32_t SystemStatus(const std::string& interfacesFolder = "/sys/class/net");

    void SetNetworkStatus(std::int32_t status);
    void ReportNetworkStatus(std::int32_t status);
    std::int32_t NetworkStatus() const;
    int Inits() const;

    void Reset() override;

private:
    void ReportLocked(std::int32_t status);

    mutable std::mutex mutex_;
    JavaProxyRef proxy_;
    int inits_ = 0;
    std::int32_t status_;
};

} // namespace Platform::Java::Tarnkit
