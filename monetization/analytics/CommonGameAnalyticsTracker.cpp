/*
 * Drives the retention and session events from the stored first launch date and the moves into and
 * out of the background. Initialize settles the retention event first, then sends the session
 * start, then subscribes the background handler, which sends the later session events. All state
 * is static: two atomics for the session start and the subscription, two replaceable clocks behind
 * a mutex, and the stored settings, which carry the retention state from one run to the next.
 */
#include "monetization/analytics/CommonGameAnalyticsTracker.h"

#include "bridge/QxApplicationStateRegister.h"
#include "engine/core/Time.h"
#include "framework/data/CustomPrefs.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/CommonEvents.h"
#include "runtime/StringFormat.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace Modules::Analytics {

// Adding a day here is enough to report it: CurrentRetentionDay then returns it, and its event
// name and stored flag both follow from RetentionEventFormat.
const std::vector<std::int64_t> CommonGameAnalyticsTracker::RetentionsDays{1, 2};

namespace {

std::atomic<float> sessionStartTimeInSeconds{0.0F};
std::atomic<bool> subscribed{false};

// Adding and removing must use an equal handler, so both go through this one object, built on
// first use.
const General::QxApplicationStateRegister::Handler& BackgroundHandler() {
    static const General::QxApplicationStateRegister::Handler handler(
        &CommonGameAnalyticsTracker::QxApplicationStateRegister_OnApplicationEnteredBackground);
    return handler;
}
// The clocks are set by tests before anything runs; the lock keeps a replacement whole.
std::mutex clockMutex;
std::function<Runtime::DateTime()> localNowClock;
std::function<float()> realtimeClock;

} // namespace

Runtime::DateTime CommonGameAnalyticsTracker::LocalNow() {
    // The clock is copied under the lock and called after it is released, so a test clock may
    // itself call SetClocksForTests without a deadlock.
    std::function<Runtime::DateTime()> clock;
    {
        const std::lock_guard lock(clockMutex);
        clock = localNowClock;
    }
    return clock ? clock() : Runtime::DateTime::Now();
}

float CommonGameAnalyticsTracker::RealtimeSinceStartup() {
    std::function<float()> clock;
    {
        const std::lock_guard lock(clockMutex);
        clock = realtimeClock;
    }
    return clock ? clock() : Engine::Time::realtimeSinceStartup();
}

void CommonGameAnalyticsTracker::SetClocksForTests(std::function<Runtime::DateTime()> localNow,
                                                   std::function<float()> realtime) {
    const std::lock_guard lock(clockMutex);
    localNowClock = std::move(localNow);
    realtimeClock = std::move(realtime);
}

void CommonGameAnalyticsTracker::ResetForTests() {
    // The exchange tells whether a subscription exists, so the handler is removed only when
    // Initialize had added it.
    if (subscribed.exchange(false)) {
        General::QxApplicationStateRegister::RemoveOnApplicationEnteredBackground(BackgroundHandler());
    }
    sessionStartTimeInSeconds = 0.0F;
    SetClocksForTests(nullptr, nullptr);
}

void CommonGameAnalyticsTracker::Initialize() {
    TrySendRetentionEvent();
    CommonEvents::SendSessionStart();
    // Once per process: a second start (a second hub) must not make every session report twice.
    if (!subscribed.exchange(true)) {
        General::QxApplicationStateRegister::AddOnApplicationEnteredBackground(BackgroundHandler());
    }
}

Runtime::DateTime CommonGameAnalyticsTracker::FirstLaunchDate() {
    return CustomPrefs::GetDateTime(FirstLaunchKey, Runtime::DateTime::MinValue);
}

void CommonGameAnalyticsTracker::SetFirstLaunchDate(Runtime::DateTime value) {
    CustomPrefs::SetDateTime(FirstLaunchKey, value, true);
}

std::int64_t CommonGameAnalyticsTracker::CurrentRetentionDay() {
    const Runtime::DateTime firstLaunch = FirstLaunchDate();
    if (firstLaunch == Runtime::DateTime::MinValue) {
        return -1;
    }
    const Runtime::DateTime now = LocalNow();
    if ((now - firstLaunch).TotalHours() < FirstDayRetentionHoursOffset) {
        return -1;
    }
    // Counting from midnight makes the day a calendar day, and the cast drops the fraction. First
    // launch at 22:00: at 01:00 only 3 hours have passed, so -1; at 02:00 it is 4 hours, and 26
    // hours from midnight give day 1. First launch at 10:00: at 15:00 the result is 0, which is
    // not listed, so -1.
    const auto day = static_cast<std::int64_t>((now - firstLaunch.Date()).TotalDays());
    return std::find(RetentionsDays.begin(), RetentionsDays.end(), day) != RetentionsDays.end() ? day : -1;
}

std::string CommonGameAnalyticsTracker::RetentionEventName(std::int64_t day) {
    return Runtime::Format(RetentionEventFormat, day);
}

bool CommonGameAnalyticsTracker::IsRetentionEventAvailable(const std::string& eventName) {
    return !CustomPrefs::GetBool(eventName, false);
}

void CommonGameAnalyticsTracker::SaveRetentionEvent(const std::string& eventName) {
    // The event name is also the settings key, so changing RetentionEventFormat would make events
    // already sent available again.
    CustomPrefs::SetBool(eventName, true);
}

void CommonGameAnalyticsTracker::TrySendRetentionEvent() {
    const std::int64_t day = CurrentRetentionDay();
    const std::string name = RetentionEventName(day);
    // The day is tested first, so the name built for -1 is never looked up or sent.
    if (day != -1 && IsRetentionEventAvailable(name)) {
        AnalyticsManager::Instance()->SendEvent(name, nullptr);
        // Saved after the send: if SendEvent throws, the flag stays unset and the event can be
        // tried again.
        SaveRetentionEvent(name);
        return;
    }
    // Reached on the first run too, where the missing date gave -1 above. A date already stored is
    // kept, since moving it would restart the day count.
    if (FirstLaunchDate() == Runtime::DateTime::MinValue) {
        SetFirstLaunchDate(LocalNow());
    }
}

void CommonGameAnalyticsTracker::QxApplicationStateRegister_OnApplicationEnteredBackground(bool isEnteredBackground) {
    const float now = RealtimeSinceStartup();
    if (isEnteredBackground) {
        // With a start of 0, going to the background at 90.7 reports 90; coming back at 100 and
        // leaving at 130.5 reports 30.
        CommonEvents::SendSessionFinish(static_cast<int>(now - sessionStartTimeInSeconds.load()));
    } else {
        sessionStartTimeInSeconds = now;
        CommonEvents::SendSessionStart();
    }
}

} // namespace Modules::Analytics
