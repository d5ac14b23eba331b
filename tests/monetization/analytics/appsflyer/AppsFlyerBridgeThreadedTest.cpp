/*
 * Runs the event path under real threads. One test sends from four threads through the hub and the
 * AppsFlyer back end and checks that no event is lost and that each sender's order holds. The
 * other lets background reports race session restarts and checks that every session finish carries
 * the id of a session that was started.
 */
#include "tests/monetization/analytics/AnalyticsFixture.h"

#include "monetization/analytics/appsflyer/AppsFlyerAnalyticsServiceImplementor.h"

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace AnalyticsTests {
namespace {

using Modules::Analytics::CommonEvents;
using Modules::AppsFlyer::AppsFlyerAnalyticsServiceImplementor;
using Modules::AppsFlyer::AppsFlyerSettings;

class AppsFlyerBridgeThreadedTest : public AnalyticsTest {};

TEST_F(AppsFlyerBridgeThreadedTest, TenThousandEventsFromFourThreadsReachTheSdkInEachSendersOrder) {
    auto backEnd = std::make_shared<AppsFlyerAnalyticsServiceImplementor>(AppsFlyerSettings("a", "k", false));
    ASSERT_EQ(RegisterHub({backEnd}), "complete");
    std::vector<std::thread> senders;
    for (int sender = 0; sender < 4; ++sender) {
        senders.emplace_back([sender] {
            for (int i = 0; i < 2500; ++i) {
                // A new object for each event, so no event shares its parameters with one still
                // under way.
                auto parameters = std::make_shared<Parameters>();
                parameters->Insert("i", std::to_string(i));
                Hub::Instance()->SendEvent("sender_" + std::to_string(sender), parameters);
            }
        });
    }
    for (std::thread& sender : senders) {
        sender.join();
    }
    // Comes after the joins, so that the flush covers every event: 4 times 2500, plus one.
    backEnd->Flush();
    const auto events = Plugin()->RichEvents();
    ASSERT_EQ(events.size(), 10001U); // with the tracker's session start
    EXPECT_EQ(events.front().name, "session_start");
    std::vector<int> next(4, 0);
    for (std::size_t e = 1; e < events.size(); ++e) {
        // The last character names the sender, so "sender_2" gives 2; this works for single
        // digits. next[2] holds the number due from it, while the order between senders is free
        // and not checked.
        const int sender = events[e].name.back() - '0';
        ASSERT_EQ((*events[e].values)[0], std::to_string(next[sender])) << events[e].name;
        ++next[sender];
    }
}

TEST_F(AppsFlyerBridgeThreadedTest, ASessionFinishRacingASessionRestartCarriesOneWholeId) {
    auto backEnd = std::make_shared<RecordingBackEnd>();
    ASSERT_EQ(RegisterHub({backEnd}), "complete");
    std::atomic<bool> done{false};
    // The plug-in's thread reports the background again and again while the main thread starts new sessions.
    std::thread plugin([&done, this] {
        for (int i = 0; i < 2000; ++i) {
            realtime = static_cast<float>(i);
            Tracker::QxApplicationStateRegister_OnApplicationEnteredBackground(true);
        }
        done = true;
    });
    int restarts = 0;
    while (!done) {
        // Ids come from the clock's milliseconds, so a step of 1 ms gives each restart its own id.
        now = now.AddMilliseconds(1);
        Tracker::QxApplicationStateRegister_OnApplicationEnteredBackground(false);
        ++restarts;
    }
    plugin.join();

    std::set<std::string> ids;
    for (const Sent& sent : backEnd->Events()) {
        if (sent.name == "session_start") {
            ids.insert(sent.parameters->front());
        }
    }
    int finishes = 0;
    for (const Sent& sent : backEnd->Events()) {
        if (sent.name == "session_finish") {
            ++finishes;
            // An id mixed from an old and a new one would be missing from the set, which holds the
            // ids of the session starts, the first one included.
            EXPECT_EQ(ids.count(sent.parameters->back()), 1U) << sent.parameters->back();
        }
    }
    EXPECT_EQ(finishes, 2000);
    // Shows that the main thread did restart sessions; with no restart there would have been no
    // race.
    EXPECT_GT(restarts, 0);
}

} // namespace
} // namespace AnalyticsTests
