/*
 * Checks what reaches a back end when the CommonEvents send functions are called: the event's name
 * and its "key=value" entries in their exact order. Registering a recording back end on a hub
 * starts the tracker, whose session start makes the session id; the tests then send events and
 * compare what was recorded. The id is shared state read at the moment of sending, so the order of
 * registering, starting a session and sending decides which id an event carries.
 */
#include "tests/monetization/analytics/AnalyticsFixture.h"

#include "runtime/Errors.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace AnalyticsTests {
namespace {

using Modules::Analytics::CommonEvents;
using Strings = std::vector<std::string>;

class CommonEventsTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // A failed assertion here ends SetUp, and the framework then skips the test body, so a
        // test can rely on a complete registration.
        ASSERT_EQ(RegisterHub({backEnd}), "complete");
        // Read after registration, because the id comes with the session start; read earlier it
        // would be the empty id the last test expects.
        session = "session_id=" + CommonEvents::SessionId();
        ASSERT_EQ(backEnd->Events().size(), 1U); // the tracker's session start
    }

    Sent Last() { return backEnd->Events().back(); }

    std::shared_ptr<RecordingBackEnd> backEnd = std::make_shared<RecordingBackEnd>();
    std::string session;
};

// A row holds the call as a function so that it runs inside the loop, under the row's trace, and
// not while the table is built.
struct EventCase {
    const char* label;
    std::function<void()> send;
    std::string name;
    Strings parameters; // "session_id" stands for the current session's entry
};

// The session entry is not simply the last one: level_id and the optional entries follow it in the
// level events, and placement follows it in the availability check.
TEST_F(CommonEventsTest, EachStandardEventHasItsNameAndParameterOrder) {
    using Result = CommonEvents::LevelResult;
    auto optional = std::make_shared<Parameters>();
    // Inserted against the alphabet, so that sorting the keys anywhere on the way would fail the
    // two rows that use them.
    optional->Insert("z_extra", "1");
    optional->Insert("a_extra", "2");
    // Names and order can't be read off the functions: SendAdRespond sends "answer", the match
    // functions send the sublevel names, and SendSubLevelFinish puts level_number behind the
    // status although it is the first argument. A bool is written "True" or "False", a negative
    // delay passes as it is (-3), and revenue 0.0123 keeps its trailing zeros. An empty level id
    // leaves level_id out, so the plain level rows end with the session entry.
    const std::vector<EventCase> cases{
        {"request",
         [] { CommonEvents::SendAdRequest("svc", "banner", "unit-1"); },
         "svc_banner_request",
         {"unit_id=unit-1", "session_id"}},
        {"respond",
         [] { CommonEvents::SendAdRespond("svc", "video", -3, "Success", "none", "u"); },
         "svc_video_answer",
         {"delay=-3", "unit_id=u", "status=Success", "error_description=none", "session_id"}},
        {"impression",
         [] { CommonEvents::SendImpressionData("max", "{\"a\":1}", "u", 0.0123); },
         "af_max_ilrd_revenue",
         {"unit_id=u", "af_revenue=0.01230000000000000", "impression_json_data={\"a\":1}", "session_id"}},
        {"show",
         [] { CommonEvents::SendAdShow("svc", "interstitial", "Fail", 12, "err", "u", "menu"); },
         "svc_interstitial_show",
         {"delay=12", "placement=menu", "unit_id=u", "status=Fail", "error_description=err", "session_id"}},
        {"click",
         [] { CommonEvents::SendAdClick("svc", "banner", "u", "level"); },
         "svc_banner_click",
         {"placement=level", "unit_id=u", "session_id"}},
        {"expire",
         [] { CommonEvents::SendAdExpire("svc", "video", 40, "u"); },
         "svc_video_expire",
         {"unit_id=u", "delay=40", "session_id"}},
        {"reward",
         [] { CommonEvents::SendAdVideoReward("chest", "keys"); },
         "af_mopub_video_reward",
         {"placement=chest", "reward=keys", "session_id"}},
        {"availability",
         [] { CommonEvents::SendAdAvailabilityCheck("svc", "video", false, "shop"); },
         "svc_video_availability_check",
         {"ad_availability_status=False", "session_id", "placement=shop"}},
        {"availability true",
         [] { CommonEvents::SendAdAvailabilityCheck("svc", "video", true, "shop"); },
         "svc_video_availability_check",
         {"ad_availability_status=True", "session_id", "placement=shop"}},
        {"session finish", [] { CommonEvents::SendSessionFinish(125); }, "session_finish", {"time=125", "session_id"}},
        {"level start plain",
         [] { CommonEvents::SendLevelStart(3, 2, ""); },
         "level_start",
         {"level_number=3", "attempt=2", "session_id"}},
        {"level start full",
         [&optional] { CommonEvents::SendLevelStart(3, 2, "L3", optional); },
         "level_start",
         {"level_number=3", "attempt=2", "session_id", "level_id=L3", "z_extra=1", "a_extra=2"}},
        {"level finish",
         [] { CommonEvents::SendLevelFinish(4, 61, Result::Fail, 1, ""); },
         "level_finish",
         {"level_number=4", "time=61", "status=Fail", "attempt=1", "session_id"}},
        {"level finish full",
         [&optional] { CommonEvents::SendLevelFinish(4, 61, Result::Skip, 1, "L4", optional); },
         "level_finish",
         {"level_number=4", "time=61", "status=Skip", "attempt=1", "session_id", "level_id=L4", "z_extra=1",
          "a_extra=2"}},
        {"sublevel start",
         [] { CommonEvents::SendSubLevelStart(5, 2); },
         "sublevel_start",
         {"level_number=5", "sublevel_number=2", "session_id"}},
        {"sublevel finish",
         [] { CommonEvents::SendSubLevelFinish(5, 2, 30, Result::Complete); },
         "sublevel_finish",
         {"sublevel_number=2", "time=30", "status=Complete", "level_number=5", "session_id"}},
        {"match start",
         [] { CommonEvents::SendMatchStart(6, 1); },
         "sublevel_start",
         {"level_number=6", "sublevel_number=1", "session_id"}},
        {"match finish",
         [] { CommonEvents::SendMatchFinish(6, 1, 9, Result::Reload); },
         "sublevel_finish",
         {"sublevel_number=1", "time=9", "status=Reload", "level_number=6", "session_id"}},
        {"unlock",
         [] { CommonEvents::SendUnlockContent(7, CommonEvents::UnlockType::DailyGift, "skins", "gold"); },
         "unlock_content",
         {"level_number=7", "unlock_type=DailyGift", "category=skins", "name=gold", "session_id"}},
    };
    for (const EventCase& test : cases) {
        SCOPED_TRACE(test.label);
        test.send();
        Strings expected = test.parameters;
        for (std::string& entry : expected) {
            // The id is made at run time and can't stand in the table, so the marker is swapped
            // wherever it occurs in the copy.
            if (entry == "session_id") {
                entry = session;
            }
        }
        EXPECT_EQ(Last(), (Sent{test.name, expected}));
    }
}

// SendLevelFinish carries the four keys by itself, level_id because "L" is passed. The count
// staying at 1, the session start, shows that the event is not sent without the clashing entry
// either: the throw comes before anything reaches the back end.
TEST_F(CommonEventsTest, AnOptionalKeyRepeatingAStandardKeyIsRefusedAndNotSent) {
    for (const std::string key : {"level_number", "session_id", "level_id", "time"}) {
        SCOPED_TRACE(key);
        auto optional = std::make_shared<Parameters>();
        optional->Insert("fine", "1");
        optional->Insert(key, "x");
        EXPECT_THROW(CommonEvents::SendLevelFinish(1, 2, CommonEvents::LevelResult::Exit, 1, "L", optional),
                     Runtime::ArgumentError);
        EXPECT_EQ(backEnd->Events().size(), 1U);
    }
    // "level_id" is free when the event carries none.
    auto optional = std::make_shared<Parameters>();
    optional->Insert("level_id", "mine");
    CommonEvents::SendLevelStart(1, 1, "", optional);
    EXPECT_EQ(Last().parameters->back(), "level_id=mine");
}

TEST_F(CommonEventsTest, ASessionStartMakesANewIdFromTheLocalClockThatLaterEventsCarry) {
    // 2026-03-10 12:00 is 63,908,740,800,000 ms after 0001-01-01.
    now = Runtime::DateTime(2026, 3, 10, 12, 0, 0, 5);
    CommonEvents::SendSessionStart();
    // The whole milliseconds are exact; the decimals are those of the double the milliseconds make, 17 of them.
    const std::string id = CommonEvents::SessionId();
    // 63,908,740,800,000 plus the 5 ms of the clock gives 63908740800005.
    EXPECT_EQ(id.substr(0, id.find('.')), "63908740800005");
    // The 1 takes off the point itself: 32 characters less 14 digits and the point leave 17
    // decimals.
    EXPECT_EQ(id.size() - id.find('.') - 1, 17U);
    EXPECT_EQ(Last(), (Sent{"session_start", Strings{"session_id=" + id}}));
    CommonEvents::SendAdClick("s", "banner", "u", "p");
    EXPECT_EQ(Last().parameters->back(), "session_id=" + id);
}

using CommonEventsBeforeSessionTest = AnalyticsTest;

// Uses the plain fixture and not the one above, which registers a back end, so the event is sent
// while there is no session. The hub keeps it and hands it over on registration, ahead of the
// tracker's session start, which is why front() is read. Its entries were fixed when it was sent:
// the id made later is not filled in.
TEST_F(CommonEventsBeforeSessionTest, EventsBeforeTheFirstSessionCarryAnEmptyId) {
    CommonEvents::SendAdVideoReward("p", "stars");
    auto backEnd = std::make_shared<RecordingBackEnd>();
    ASSERT_EQ(RegisterHub({backEnd}), "complete");
    EXPECT_EQ(backEnd->Events().front(),
              (Sent{"af_mopub_video_reward", Strings{"placement=p", "reward=stars", "session_id="}}));
}

} // namespace
} // namespace AnalyticsTests
