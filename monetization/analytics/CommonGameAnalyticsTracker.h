#pragma once
// CommonGameAnalyticsTracker: the retention events and the session start and finish events.
//
// Initialize (the hub calls it once its back ends have reported): the retention event of today, when there is
// one (TrySendRetentionEvent), then "session_start", then the background handler is subscribed (once per
// process, so a second start cannot double every session report). The first session's length counts from the
// application's start.
//
// Retention: "first_launch" (a date-time in the stored settings, written once per install and saved at once)
// gives the day: -1 when it is not set or less than 4 hours have passed since it; otherwise the whole days
// from the midnight of its calendar date to now, when that is 1 or 2, else -1. "retention_1" and "retention_2"
// are each sent once per install, without parameters; their flags are stored but not saved at once.
//
// Sessions: entering the background sends "session_finish" with the whole seconds since the session started
// (on the plug-in's thread); coming back starts a new session ("session_start" with a new id).
//
// Clocks: the local date-time and the real-time clock (seconds since start-up, Engine::Time) can be replaced
// for tests.
//
// Thread: Initialize and the retention operations on the main thread (the stored settings are a main-thread
// facility). The background handler on any thread: the session start time is an atomic value.

#include "runtime/DateTime.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Modules::Analytics {

class CommonGameAnalyticsTracker final {
public:
    static constexpr int FirstDayRetentionHoursOffset = 4;
    static constexpr const char* RetentionEventFormat = "retention_{0}";
    static constexpr const char* FirstLaunchKey = "first_launch";
    static const std::vector<std::int64_t> RetentionsDays;

    CommonGameAnalyticsTracker() = delete;

    static void Initialize();

    static Runtime::DateTime FirstLaunchDate();
    static void SetFirstLaunchDate(Runtime::DateTime value);
    // The retention day now (1 or 2), or -1.
    static std::int64_t CurrentRetentionDay();
    static void TrySendRetentionEvent();
    static std::string RetentionEventName(std::int64_t day);
    // Whether the retention event of that name has not been sent yet on this install.
    static bool IsRetentionEventAvailable(const std::string& eventName);
    static void SaveRetentionEvent(const std::string& eventName);

    // The background event's handler.
    static void QxApplicationStateRegister_OnApplicationEnteredBackground(bool isEnteredBackground);

    // The local date-time and the real-time clock in use.
    static Runtime::DateTime LocalNow();
    static float RealtimeSinceStartup();
    // For tests: replaces the clocks (none restores the real ones) and forgets the session start time and
    // the subscription.
    static void SetClocksForTests(std::function<Runtime::DateTime()> localNow, std::function<float()> realtime);
    static void ResetForTests();
};
BRINDLE_TYPE(CommonGameAnalyticsTracker, "Modules.Analytics", "CommonGameAnalyticsTracker");

} // namespace Modules::Analytics
