/*
 * Checks how the analytics hub registers, which back ends get an event, and what becomes of events
 * sent before registration. Tests pass recording back ends to RegisterHub, which runs frames until
 * a callback comes, and then compare what was recorded. Registration with back ends also starts
 * the tracker, whose session_start appears in the recordings ahead of events sent later. Events
 * sent earlier are kept by an early manager and handed to the hub when it registers.
 */
#include "tests/monetization/analytics/AnalyticsFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace AnalyticsTests {
namespace {

using Modules::Analytics::EarlyAnalyticsManager;
using Modules::General::Abstraction::IAnalyticsManager;
using Modules::General::Abstraction::IAnalyticsService;
using Modules::General::Abstraction::IEventsSamplingService;

std::shared_ptr<const Parameters> Params(std::initializer_list<std::pair<const std::string, std::string>> entries) {
    auto map = std::make_shared<Parameters>();
    for (const auto& [key, value] : entries) {
        map->Insert(key, value);
    }
    return map;
}

using AnalyticsManagerTest = AnalyticsTest;

// An unset report is a back end that stays silent, and an empty outcome means that neither
// callback came. trackerStarted is read off the session id, which is empty until the tracker runs.
struct RegisterCase {
    const char* label;
    bool withSettings;
    std::vector<std::optional<InitializationStatus>> reports; // one back end per entry
    std::string outcome;
    bool hubBound;
    bool trackerStarted;
};

TEST_F(AnalyticsManagerTest, RegisterOutcomesFollowTheBackEndsReports) {
    // A failed back end turns the result into a Warning, but the hub is still bound and the
    // tracker runs. An empty list completes without starting the tracker. The silent row uses up
    // all 2000 frames of RegisterHub, 1995 of them with a 1 ms sleep, so it takes about two
    // seconds or more.
    const std::vector<RegisterCase> cases{
        {"no settings", false, {}, "error(Failed)", false, false},
        {"empty list", true, {}, "complete", true, false},
        {"success", true, {InitializationStatus::Success}, "complete", true, true},
        {"failed", true, {InitializationStatus::Failed}, "error(Warning)", true, true},
        {"one of two failed",
         true,
         {InitializationStatus::Success, InitializationStatus::Failed},
         "error(Warning)",
         true,
         true},
        {"never reports", true, {std::nullopt}, "", false, false},
    };
    for (const RegisterCase& test : cases) {
        SCOPED_TRACE(test.label);
        // The locator and the session id are static, so without this a row would see the tracker
        // and the binding left by the row before.
        ResetStatics();
        hub = std::make_shared<Hub>();
        std::vector<std::shared_ptr<IAnalyticsService>> backEnds;
        for (const auto& report : test.reports) {
            auto backEnd = std::make_shared<RecordingBackEnd>();
            backEnd->reportInInitialize = report;
            backEnds.push_back(backEnd);
        }
        EXPECT_EQ(RegisterHub(backEnds, test.withSettings), test.outcome);
        EXPECT_EQ(Services::AnalyticsManager() == hub, test.hubBound);
        EXPECT_EQ(!Modules::Analytics::CommonEvents::SessionId().empty(), test.trackerStarted);
    }
    EXPECT_TRUE(Infos().empty());
}

TEST_F(AnalyticsManagerTest, EventsReachOnlyTheBackEndsThatStartedWithTheSameMapObject) {
    auto good = std::make_shared<RecordingBackEnd>();
    auto failed = std::make_shared<OtherBackEnd>();
    failed->reportInInitialize = InitializationStatus::Failed;
    ASSERT_EQ(RegisterHub({good, failed}), "error(Warning)");
    good->Events(); // the tracker's session start
    const auto map = Params({{"b", "2"}, {"a", "1"}});
    Hub::Instance()->SendEvent("custom", map);
    ASSERT_EQ(good->Events().back(), (Sent{"custom", std::vector<std::string>{"b=2", "a=1"}}));
    // Sent's comparison ignores the map pointer, so passing the map on without a copy needs its
    // own check.
    EXPECT_EQ(good->Events().back().map, map.get());
    EXPECT_TRUE(failed->Events().empty());
}

TEST_F(AnalyticsManagerTest, TheMapFollowsLaterReportsAndKeepsTheFirstBackEndOfAType) {
    auto first = std::make_shared<RecordingBackEnd>();
    // Back ends are held by run-time type, so this second RecordingBackEnd gets nothing, not even
    // session_start, though it reports success.
    auto sameType = std::make_shared<RecordingBackEnd>();
    auto other = std::make_shared<OtherBackEnd>();
    ASSERT_EQ(RegisterHub({first, sameType, other}), "complete");
    hub->SendEvent("one", nullptr);
    EXPECT_EQ(first->Names().back(), "one");
    EXPECT_TRUE(sameType->Events().empty());
    EXPECT_EQ(other->Names().back(), "one");

    // A status reported after registration still counts: Failed takes the back end out of both
    // sending and lookup.
    other->Report(InitializationStatus::Failed);
    hub->SendEvent("two", nullptr);
    EXPECT_EQ(other->Names().back(), "one");
    EXPECT_EQ(first->Names().back(), "two");
    EXPECT_EQ(hub->GetService<OtherBackEnd>(), nullptr);
    EXPECT_EQ(hub->GetService<RecordingBackEnd>(), first);
}

TEST_F(AnalyticsManagerTest, TypedSendingAndLookupOfAMissingTypeLogTheirLines) {
    auto first = std::make_shared<RecordingBackEnd>();
    auto other = std::make_shared<OtherBackEnd>();
    other->reportInInitialize = InitializationStatus::Failed;
    RegisterHub({first, other});
    hub->SendEvent<RecordingBackEnd>("typed", nullptr);
    EXPECT_EQ(first->Events().back(), (Sent{"typed", std::nullopt}));

    // Clears the lines logged so far, so the two errors below come from the typed send and the
    // lookup.
    log->Clear();
    hub->SendEvent<OtherBackEnd>("lost", nullptr);
    EXPECT_EQ(hub->GetService<OtherBackEnd>(), nullptr);
    EXPECT_TRUE(other->Events().empty());
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Can't send event to service with type OtherBackEnd. Service is "
                                                  "not available",
                                                  "Service with type OtherBackEnd is empty"}));
}

TEST_F(AnalyticsManagerTest, SamplingBlocksListedNamesOnlyWhileBlockingIsEnabled) {
    auto backEnd = std::make_shared<RecordingBackEnd>();
    RegisterHub({backEnd});
    hub->SendEvent("blocked_one", nullptr); // no filter yet: sent
    auto sampling = std::make_shared<FakeSampling>();
    sampling->blocked = {"blocked_one"};
    // The filter is looked up when an event is sent, so one registered after the hub still takes
    // effect. The locator keeps this same object, which is why changing `blocking` below acts on
    // the next send.
    Services::CreateServiceSingleton<IEventsSamplingService, FakeSampling>(sampling);
    hub->SendEvent("blocked_one", nullptr);
    hub->SendEvent<RecordingBackEnd>("blocked_one", nullptr);
    hub->SendEvent("Blocked_One", nullptr); // case matters
    sampling->blocking = false;
    hub->SendEvent("blocked_one", nullptr);
    EXPECT_EQ(backEnd->Names(),
              (std::vector<std::string>{"session_start", "blocked_one", "Blocked_One", "blocked_one"}));
    EXPECT_EQ(hub->EventsSamplingService(), sampling);
}

TEST_F(AnalyticsManagerTest, ABackEndFailureReachesTheSenderAndEndsThatFanOut) {
    auto failing = std::make_shared<RecordingBackEnd>();
    auto other = std::make_shared<OtherBackEnd>();
    RegisterHub({failing, other});
    // Set after registration so that session_start still goes through. The failing back end is
    // visited first, so the exception ends the loop before the other one is reached.
    failing->throwOnSend = true;
    EXPECT_THROW(hub->SendEvent("x", nullptr), Runtime::InvalidOperationError);
    EXPECT_EQ(other->Names(), (std::vector<std::string>{"session_start"}));
}

TEST_F(AnalyticsManagerTest, EventsSentBeforeRegistrationReachTheHubInOrder) {
    const std::shared_ptr<IAnalyticsManager> early = Hub::Instance();
    early->SendEvent("first", Params({{"k", "v"}}));
    Hub::Instance()->SendEvent<RecordingBackEnd>("second", nullptr);
    auto backEnd = std::make_shared<RecordingBackEnd>();
    RegisterHub({backEnd});
    EXPECT_EQ(Hub::Instance(), hub);
    // Once the hub is registered the early manager passes events on to it, so a reference taken
    // before stays usable.
    early->SendEvent("kept reference", nullptr);
    // The session_start parameters are taken from the recording itself, so for that entry only the
    // name and the position are checked.
    EXPECT_EQ(backEnd->Events(), (std::vector<Sent>{{"first", std::vector<std::string>{"k=v"}},
                                                    {"second", std::nullopt},
                                                    {"session_start", backEnd->Events()[2].parameters},
                                                    {"kept reference", std::nullopt}}));
    EXPECT_EQ(EarlyAnalyticsManager::Shared()->KeptEvents(), 0U);
}

TEST_F(AnalyticsManagerTest, ABackEndSendingThroughTheEarlyHubDuringTheHandOverDoesNotWaitForItself) {
    const std::shared_ptr<IAnalyticsManager> early = Hub::Instance();
    early->SendEvent("kept", nullptr);
    auto backEnd = std::make_shared<RecordingBackEnd>();
    // onSend runs on the sending thread in the middle of the hand-over, so a plain lock held
    // across it would block here for good. The name check keeps the echo from sending another echo
    // without end.
    backEnd->onSend = [weakEarly = std::weak_ptr<IAnalyticsManager>(early)](const std::string& name) {
        if (name == "kept") {
            weakEarly.lock()->SendEvent("echo", nullptr);
        }
    };
    RegisterHub({backEnd});
    EXPECT_EQ(backEnd->Names(), (std::vector<std::string>{"kept", "echo", "session_start"}));
}

TEST_F(AnalyticsManagerTest, EarlyEventsAreBoundedWithOneWarning) {
    const auto early = EarlyAnalyticsManager::Shared();
    log->Clear();
    // Five more than fit: the count stays at the limit, and the overflow gives one warning in all,
    // not one per event.
    for (std::size_t i = 0; i < EarlyAnalyticsManager::MaxKeptEvents + 5; ++i) {
        early->SendEvent(std::to_string(i), nullptr);
    }
    EXPECT_EQ(early->KeptEvents(), EarlyAnalyticsManager::MaxKeptEvents);
    EXPECT_EQ(Warnings().size(), 1U);
    EXPECT_THROW(early->Initialize({}), Runtime::InvalidOperationError);
}

} // namespace
} // namespace AnalyticsTests
