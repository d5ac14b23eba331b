#include "framework/runtime/SystemTime.h"

#include "runtime/DateTime.h"

namespace {

double TimeAtLaunch() {
    static const double timeAtLaunch = SystemTime::time();
    return timeAtLaunch;
}

} // namespace

double SystemTime::time() {
    return static_cast<double>(Runtime::DateTime::Now().Ticks()) * 0.0000001;
}

double SystemTime::timeSinceLaunch() {
    const double launch = TimeAtLaunch();
    return time() - launch;
}
