/*
 * Plays start-ups and background changes against settable clocks and checks which events the
 * tracker sends. A start-up replaces the hub and the services but leaves the stored preferences,
 * so successive StartUp calls in one test are the days of one install: the first launch date and
 * the marks of sent retention events carry over. Session times come from the clock realtime, while
 * dates and session ids come from now.
 */
#include "tests/monetization/analytics/AnalyticsFixture.h"

#include "framework/data/CustomPrefs.h"

#include <memory>
#include <string>
#include <vector>

namespace AnalyticsTests {
namespace {

using Modules::Analytics::CommonEvents;
using Runtime::DateTime;
using Strings = std::vector<std::string>;

class CommonGameAnalyticsTrackerTest : public AnalyticsTest {
protected:
    // One start-up of the game at `at`: a fresh hub registers and starts the tracker; the names it sent.
    Strings StartUp(DateTime at) {
        // Set before registering, which starts the tracker and with it the check of the date.
        now = at;
        Hub::ResetForTests();
        Services::ResetForTests();
        hub = std::make_shared<Hub>();
        auto backEnd = std::make_shared<RecordingBackEnd>();
        EXPECT_EQ(RegisterHub({backEnd}), "complete");
        return backEnd->Names();
    }
};

struct RetentionCase {
    const char* label;
    DateTime firstLaunch;
    DateTime startUp;
    Strings sent;
};

// A retention event needs both a new calendar day and at least 4 hours: 23:00 to 02:00 is a new
// day but 3 hours, so nothing is sent, while 03:00 makes exactly 4 and counts. The day number is a
// difference of dates, not of 24-hour spans: from the 10th at 10:00 to the 12th at 09:00 is 47
// hours, yet day 2.
TEST_F(CommonGameAnalyticsTrackerTest, TheRetentionDayFollowsCalendarDaysAfterTheFourHourRule) {
    const std::vector<RetentionCase> cases{
        {"same day", DateTime(2026, 3, 10, 10, 0, 0), DateTime(2026, 3, 10, 20, 0, 0), {"session_start"}},
        {"next day, 3 hours later", DateTime(2026, 3, 10, 23, 0, 0), DateTime(2026, 3, 11, 2, 0, 0), {"session_start"}},
        {"next day, exactly 4 hours later",
         DateTime(2026, 3, 10, 23, 0, 0),
         DateTime(2026, 3, 11, 3, 0, 0),
         {"retention_1", "session_start"}},
        {"next day at midnight, 14 hours later",
         DateTime(2026, 3, 10, 10, 0, 0),
         DateTime(2026, 3, 11, 0, 0, 0),
         {"retention_1", "session_start"}},
        {"two days later",
         DateTime(2026, 3, 10, 10, 0, 0),
         DateTime(2026, 3, 12, 9, 0, 0),
         {"retention_2", "session_start"}},
        {"three days later", DateTime(2026, 3, 10, 10, 0, 0), DateTime(2026, 3, 13, 9, 0, 0), {"session_start"}},
        {"clock set back", DateTime(2026, 3, 10, 10, 0, 0), DateTime(2026, 3, 8, 10, 0, 0), {"session_start"}},
    };
    for (const RetentionCase& test : cases) {
        SCOPED_TRACE(test.label);
        // Without this the retention_1 of the third row would still be marked as sent and silence
        // the fourth.
        CustomPrefs::DeleteAll();
        Tracker::SetFirstLaunchDate(test.firstLaunch);
        EXPECT_EQ(StartUp(test.startUp), test.sent);
        EXPECT_EQ(Tracker::FirstLaunchDate(), test.firstLaunch);
    }
}

TEST_F(CommonGameAnalyticsTrackerTest, EachRetentionEventIsSentOncePerInstallWithoutParameters) {
    const DateTime install(2026, 3, 10, 10, 0, 0);
    // No date is stored yet, so this start-up stores its own time as the first launch; the later
    // ones leave it alone.
    EXPECT_EQ(StartUp(install), Strings{"session_start"});
    EXPECT_EQ(Tracker::FirstLaunchDate(), install);
    EXPECT_EQ(StartUp(DateTime(2026, 3, 11, 9, 0, 0)), (Strings{"retention_1", "session_start"}));
    EXPECT_FALSE(Tracker::IsRetentionEventAvailable("retention_1"));
    EXPECT_EQ(StartUp(DateTime(2026, 3, 11, 18, 0, 0)), Strings{"session_start"});
    EXPECT_EQ(StartUp(DateTime(2026, 3, 12, 8, 0, 0)), (Strings{"retention_2", "session_start"}));
    EXPECT_EQ(StartUp(DateTime(2026, 3, 12, 9, 0, 0)), Strings{"session_start"});
    EXPECT_EQ(Tracker::FirstLaunchDate(), install);
}

// A start-up looks at the event of the current day alone: on day 2 retention_1 is passed over
// though still available, and day 3 has no event and does not catch up.
TEST_F(CommonGameAnalyticsTrackerTest, ADayWithoutAStartUpNeverGetsItsEventLater) {
    StartUp(DateTime(2026, 3, 10, 10, 0, 0));
    EXPECT_EQ(StartUp(DateTime(2026, 3, 12, 10, 0, 0)), (Strings{"retention_2", "session_start"}));
    EXPECT_TRUE(Tracker::IsRetentionEventAvailable("retention_1"));
    EXPECT_EQ(StartUp(DateTime(2026, 3, 13, 10, 0, 0)), Strings{"session_start"});
}

TEST_F(CommonGameAnalyticsTrackerTest, SessionFinishTimesCountFromTheLastReturnFromTheBackground) {
    auto backEnd = std::make_shared<RecordingBackEnd>();
    RegisterHub({backEnd});
    const std::string firstSession = CommonEvents::SessionId();

    // Through the background event: hidden reports at once, visible at the next frame.
    using Modules::General::QxApplicationStateRegister;
    realtime = 125.7F;
    QxApplicationStateRegister::ApplicationChangedState(false);
    EXPECT_EQ(backEnd->Events().back(), (Sent{"session_finish", Strings{"time=125", "session_id=" + firstSession}}));

    // Ids are made from this clock, so it has to move for the second session to get a different
    // one.
    now = now.AddSeconds(200);
    realtime = 300.0F;
    QxApplicationStateRegister::ApplicationChangedState(true);
    Frame();
    const std::string secondSession = CommonEvents::SessionId();
    EXPECT_NE(secondSession, firstSession);
    EXPECT_EQ(backEnd->Events().back(), (Sent{"session_start", Strings{"session_id=" + secondSession}}));

    realtime = 310.2F;
    QxApplicationStateRegister::ApplicationChangedState(false);
    // realtime stood at 300.0 on the return, so 310.2 gives 10.2, cut to 10; without the new
    // starting point it would be 310.
    EXPECT_EQ(backEnd->Events().back(), (Sent{"session_finish", Strings{"time=10", "session_id=" + secondSession}}));
}

} // namespace
} // namespace AnalyticsTests
