#include "framework/runtime/SystemTime.h"

#include "framework/runtime/SystemTimeClock.h"
#include "runtime/DateTime.h"

namespace {

double LocalSeconds() {
    return static_cast<double>(Runtime::DateTime::Now().Ticks()) * 0.0000001;
}

// Made at the first call of either operation (thread-safe), which is the class's first use. Never destroyed,
// so that logs written while the process ends can still read it.
SystemTimeClock& Clock() {
    static auto* clock = new SystemTimeClock(&LocalSeconds);
    return *clock;
}

} // namespace

double SystemTime::time() {
    return Clock().Time();
}

double SystemTime::timeSinceLaunch() {
    return Clock().TimeSinceLaunch();
}
