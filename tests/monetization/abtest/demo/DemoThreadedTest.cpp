/*
 * Runs the demo controller against a local HTTP server and checks what it logs, then checks the
 * text the demo analytics service builds for an event. The first test replaces process-wide state
 * (log sink, data directory, prefs store, services, endpoint), creates the demo, and pumps frames
 * until a log line appears. Everything after that is read from the captured log, the server's
 * request list and the demo's record. The globals are put back once the loop has gone out of
 * scope.
 */
#include "monetization/abtest/AbTest.h"
#include "monetization/abtest/demo/AnalyticsService.h"
#include "monetization/abtest/demo/DemoController.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/files/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/runtime/Services.h"
#include "tests/support/FolderHttpServer.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {

using AbTest::Demo::V2::DemoController;

// The process-wide service starts once per process, so this is the one test that starts it. Like the game's
// start-up, the demo makes its settings after the application has applied its command line: the endpoint that
// `--ab-endpoint URL` sets (SetDefaultEndpoint) is where the started service's request goes.
TEST(AbTestDemoThreadedTest, TheDemoStartsTheSharedServiceAtTheApplicationsEndpointAndLogsItsRecord) {
    // Both directories are declared before the server, so they are destroyed after it and the
    // served folder outlives the server.
    TestSupport::TempDirectory files;
    TestSupport::TempDirectory data;
    TestSupport::FolderHttpServer server(files.Path());
    // Three cases in one reply: a plain number, a key whose spelling differs from the logged name
    // (AllowsInactivityInterstitial), and a text where a number belongs. The log below shows 7,
    // True and an unharmed 60 for them.
    server.Put("android/test.json", R"({"config":{"Version":"3","Data":{"MinLevelForInterstitialShowing":7,)"
                                    R"("isNeedShowInactivityInterstitial":true,"DelayBetweenInterstitials":"x"}}})");
    auto log = std::make_shared<Engine::CaptureLogSink>();
    Engine::Debug::AddSink(log);
    Engine::Paths::SetDataDirectory(data.Path());
    // The old store is kept so that it can be set again at the end; the in-memory one keeps this
    // run from reading or writing saved preferences.
    const auto previousStore = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
    Modules::General::Services::ResetForTests();
    // Must come before the DemoController is created, because its settings pick up the default
    // endpoint when they are made.
    AbTest::AbTestServiceSettings::SetDefaultEndpoint(server.Url());
    {
        auto clock = std::make_shared<Engine::ManualClock>();
        Engine::Loop loop(clock);
        auto* demo = Engine::GameObject::Create("Demo")->AddComponent<DemoController>();
        ASSERT_NE(demo->TestData(), nullptr);
        // A real-time limit, since the request goes through a real server while game time only
        // moves by Advance. The second wait below shares the same 15 seconds.
        const auto limit = std::chrono::steady_clock::now() + 15s;
        while (log->Messages(Engine::LogType::Log).empty() && std::chrono::steady_clock::now() < limit) {
            // Each pass gives the game 0.01 s and one frame, then sleeps 1 ms of real time so that
            // other threads can get on with the request.
            clock->Advance(0.01);
            loop.RunFrame();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(server.Requests().size(), 1U);
        EXPECT_EQ(server.Requests()[0].path, "/android/test.json");
        const auto lines = log->Messages(Engine::LogType::Log);
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0], "MinLevelForInterstitialShowing = 7\n"
                            "MatchesBetweenInterstitials = 3\n"
                            "DelayBetweenInterstitials = 60\n"
                            "MinLevelForBannerShowing = 2\n"
                            "AllowsInterstitialAfterResult = False\n"
                            "AllowsInterstitialAfterBackground = False\n"
                            "AllowsInactivityInterstitial = True");
        // No analytics manager is set up: the client warns and sends nothing.
        bool warned = false;
        // Other warnings are tolerated; one exact match is enough.
        for (const auto& warning : log->Messages(Engine::LogType::Warning)) {
            warned = warned || warning == "A/B test service requires analytics service. Please set it up before "
                                          "build release.";
        }
        EXPECT_TRUE(warned);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        EXPECT_TRUE(AbTest::AbTestService::Instance().IsReady());
        // Compares identity, not content: the service hands back the very record the demo holds.
        EXPECT_EQ(AbTest::AbTestService::Instance().GetTestData<AbTest::Demo::V2::GameTestData>(), demo->TestData());
#pragma GCC diagnostic pop

        // A second demo meets a service that has started: the refusal is logged, then the second record, still
        // at its defaults, and no second request goes out.
        auto* second = Engine::GameObject::Create("Second demo")->AddComponent<DemoController>();
        while (log->Messages(Engine::LogType::Log).size() < 2 && std::chrono::steady_clock::now() < limit) {
            clock->Advance(0.01);
            loop.RunFrame();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(log->Messages(Engine::LogType::Log).size(), 2U);
        EXPECT_EQ(log->Messages(Engine::LogType::Log)[1], second->TestData()->ToString());
        // The first demo got 7 from the server, so 4 here shows that the reply did not reach the
        // second record.
        EXPECT_EQ(second->TestData()->MinLevelForInterstitialShowing, 4);
        const auto exceptions = log->Messages(Engine::LogType::Exception);
        ASSERT_EQ(exceptions.size(), 1U);
        // Matched as a part of the message, so text around it may vary.
        EXPECT_NE(exceptions[0].find("Service is already running or starting."), std::string::npos) << exceptions[0];
        EXPECT_EQ(server.Requests().size(), 1U);
    }
    // The inner scope has closed, so the loop and its clock reference are gone before the globals
    // they ran with are restored.
    AbTest::AbTestServiceSettings::SetDefaultEndpoint("");
    Engine::PlayerPrefs::SetStore(previousStore);
    Engine::Paths::SetDataDirectory("");
    Engine::Debug::RemoveSink(log);
}

// A null parameter list and an empty one must read alike: the name alone, without brackets.
TEST(AbTestDemoAnalyticsServiceTest, EachEventIsOneLineWithItsParametersInOrder) {
    Modules::General::Abstraction::EventParameters parameters;
    parameters.Insert("af_param_group", "g1");
    parameters.Insert("af_param_gx", "0");
    const Modules::General::Abstraction::EventParameters none;
    EXPECT_EQ(AbTest::Demo::AnalyticsService::Describe("ab_test_join", &parameters),
              "log event 'ab_test_join' (af_param_group = 'g1', af_param_gx = '0')");
    EXPECT_EQ(AbTest::Demo::AnalyticsService::Describe("analytics_join", nullptr), "log event 'analytics_join'");
    EXPECT_EQ(AbTest::Demo::AnalyticsService::Describe("analytics_join", &none), "log event 'analytics_join'");
}

} // namespace
