/*
 * Holds one status and one proxy, both guarded by mutex_, and reports status changes from scripts
 * to that proxy. The status is read from the machine at construction and at Reset; in between,
 * only the two script setters move it. Both setters store the value first and then go through
 * ReportLocked.
 */
#include "platform/java/tarnkit/QxNetworkReachabilityPlugin.h"

#include "platform/java/JavaArguments.h"
#include "platform/java/JavaProxy.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace Platform::Java::Tarnkit {

QxNetworkReachabilityPlugin::QxNetworkReachabilityPlugin(JavaVm& vm)
    : JavaClass(vm, std::string(JavaName)), status_(SystemStatus()) {
    DefineMethod("QxNetworkReachabilityInit", [this](const std::vector<JavaValue>& arguments) {
        JavaProxyRef proxy = JavaArguments(Name(), "QxNetworkReachabilityInit", arguments, 1).Proxy(0);
        const std::lock_guard lock(mutex_);
        // A second registration replaces the first, and a null proxy ends the reports. The current
        // status is not reported on registration.
        proxy_ = std::move(proxy);
        ++inits_;
        return JavaValue();
    });
    DefineMethod("QxNetworkReachabilityNetworkStatus", [this](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxNetworkReachabilityNetworkStatus", arguments, 0);
        const std::lock_guard lock(mutex_);
        return JavaValue(status_);
    });
}

std::int32_t QxNetworkReachabilityPlugin::SystemStatus(const std::string& interfacesFolder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator interfaces(interfacesFolder, error);
    // A folder that cannot be opened counts as connected, so a system without it starts at 2.
    if (error) {
        return 2;
    }
    for (const fs::directory_entry& entry : interfaces) {
        if (entry.path().filename() == "lo") {
            continue;
        }
        std::ifstream operstate(entry.path() / "operstate");
        std::string state;
        // Only the exact word "up" counts. With lo, eth0 "down" and wlan0 "up" the result is 2;
        // with lo alone, or a lone interface reading "unknown", it is 0.
        if (operstate >> state && state == "up") {
            return 2;
        }
    }
    return 0;
}

// The caller must hold mutex_. The closure takes its own copy of the proxy, so an answer already
// handed over still reaches it after a new registration or Reset.
void QxNetworkReachabilityPlugin::ReportLocked(std::int32_t status) {
    if (proxy_ != nullptr) {
        Answer([proxy = proxy_, status] { proxy->CallFromJava("OnCallback", {status}); });
    }
}

void QxNetworkReachabilityPlugin::SetNetworkStatus(std::int32_t status) {
    const std::lock_guard lock(mutex_);
    // From status 2, setting 2 again stays silent, while setting 0 stores and reports 0.
    if (status != status_) {
        status_ = status;
        ReportLocked(status);
    }
}

void QxNetworkReachabilityPlugin::ReportNetworkStatus(std::int32_t status) {
    const std::lock_guard lock(mutex_);
    status_ = status;
    ReportLocked(status);
}

std::int32_t QxNetworkReachabilityPlugin::NetworkStatus() const {
    const std::lock_guard lock(mutex_);
    return status_;
}

int QxNetworkReachabilityPlugin::Inits() const {
    const std::lock_guard lock(mutex_);
    return inits_;
}

void QxNetworkReachabilityPlugin::Reset() {
    JavaClass::Reset();
    const std::lock_guard lock(mutex_);
    proxy_ = nullptr;
    inits_ = 0;
    status_ = SystemStatus();
}

} // namespace Platform::Java::Tarnkit
