// The cross-promotion reports over HTTP against a local server: the address, the query in its order, the
// answer (true only for 200) on the starting thread's dispatch context, the refused inputs; and the tracker's
// impression and click reports with the advertising identifier, the click's store page.

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "monetization/analytics/appsflyer/AppsFlyerCrossPromoTracker.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerManager.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerSettings.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/monetization/analytics/appsflyer/FakeCrossPromoAdData.h"
#include "tests/monetization/http/HttpTestSupport.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Modules::AppsFlyer::AppsFlyerCrossPromoTracker;
using Modules::AppsFlyer::QxAppsFlyerManager;
using Modules::AppsFlyer::QxAppsFlyerSettings;
using Parameters = Modules::General::Abstraction::EventParameters;

// Holds a local server that records the raw target of a request and answers with the wanted
// status. Its handler runs on the server's side, so targets and status are shared under the mutex;
// answer and answerThread are written by the callback, which is expected on the test's own thread,
// where the context is run.
class CrossPromoThreadedTest : public HttpTest::ContextFixture {
protected:
    CrossPromoThreadedTest()
        : server([this](httplib::Server& routes) {
              // The pattern takes any path, so a report to a wrong address is recorded and shows
              // up in the comparison. request.target is the path with its query before decoding,
              // which is why the tests can expect %20.
              routes.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
                  const std::lock_guard lock(mutex);
                  targets.push_back(request.target);
                  response.status = status;
                  response.set_content("ok", "text/plain");
              });
          }) {
        // One endpoint ends in a slash and the other doesn't; the expected targets have exactly
        // one slash before the app id in both cases.
        UseEndpoints(server.Url("/impression"), server.Url("/click/"));
    }
    ~CrossPromoThreadedTest() override {
        // Settings, resources and the application's URL opener are process-wide and would carry
        // over into the next test.
        QxAppsFlyerSettings::ResetInstance();
        Engine::Resources::Reset();
        Engine::Application::Reset();
    }

    static void UseEndpoints(const std::string& impression, const std::string& click) {
        // The settings instance is kept once it is loaded, so the old one must go before new
        // endpoints can take effect.
        QxAppsFlyerSettings::ResetInstance();
        Engine::Resources::Reset();
        // The addresses are joined into the JSON as they are, without escaping, so they must hold
        // no quotes or backslashes.
        Engine::Resources::AddFile("QxAppsFlyerSettings.json",
                                   R"({"dataAsset": "Modules.AppsFlyer.QxAppsFlyerSettings", "fields": {)"
                                   R"("impressionEndpoint": ")" +
                                       impression + R"(", "clickEndpoint": ")" + click + R"("}})");
    }

    // A callback that notes its answer and the thread it ran on.
    QxAppsFlyerManager::CrossPromoCallback Noting() {
        return QxAppsFlyerManager::CrossPromoCallback([this](bool success) {
            answer = success;
            answerThread = std::this_thread::get_id();
        });
    }
    // Runs the context until the callback answered (or ten seconds went by).
    void RunUntilAnswered() {
        // Measured by the real clock, because the transfer takes real time while the context is
        // moved by Advance; the short sleep leaves the server time to work.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answer && std::chrono::steady_clock::now() < limit) {
            context.Advance(std::chrono::milliseconds(10));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(answer.has_value());
    }
    // Runs the context until every report has ended (nothing is waiting on it any more).
    void RunUntilIdle() {
        // Meant for reports that have no callback of the test's own: an open report shows as a
        // timer or a pending call on the context, so both counts at zero mean that it has ended.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((context.TimerCount() > 0 || context.PendingCount() > 0) && std::chrono::steady_clock::now() < limit) {
            context.Advance(std::chrono::milliseconds(10));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(context.TimerCount() + context.PendingCount(), 0U);
    }
    std::vector<std::string> Targets() {
        const std::lock_guard lock(mutex);
        return targets;
    }

    std::mutex mutex;
    std::vector<std::string> targets;
    int status = 200;
    std::optional<bool> answer;
    std::thread::id answerThread;
    // Declared last and so destroyed first, while the mutex, the targets and the status its
    // handler uses still exist.
    TestSupport::LocalHttpServer server;
};

TEST_F(CrossPromoThreadedTest, AReportIsOneGetOfTheAppWithItsQueryInOrderAnsweredTrueOnlyFor200) {
    Parameters query;
    query.Insert("pid", "house");
    query.Insert("c", "spring sale");
    query.Insert("af_sub1", "1.2");
    // 204 is a success in HTTP and still answers false: 200 alone counts. Both kinds of report are
    // tried with 200 and with another status.
    const struct {
        int status;
        bool impression;
        std::string target;
        bool expected;
    } cases[] = {
        {200, true, "/impression/com.example.game?pid=house&c=spring%20sale&af_sub1=1.2", true},
        {200, false, "/click/com.example.game?pid=house&c=spring%20sale&af_sub1=1.2", true},
        {204, true, "/impression/com.example.game?pid=house&c=spring%20sale&af_sub1=1.2", false},
        {404, false, "/click/com.example.game?pid=house&c=spring%20sale&af_sub1=1.2", false},
        {500, true, "/impression/com.example.game?pid=house&c=spring%20sale&af_sub1=1.2", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.status) + (each.impression ? " impression" : " click"));
        {
            // The lock ends with this block, before the report is sent; the handler needs the same
            // mutex to answer.
            const std::lock_guard lock(mutex);
            status = each.status;
            targets.clear();
        }
        // Cleared, or the wait below would end at once with the answer of the previous case.
        answer.reset();
        if (each.impression) {
            QxAppsFlyerManager::TrackCrossPromoImpression("com.example.game", query, Noting());
        } else {
            QxAppsFlyerManager::TrackCrossPromoClick("com.example.game", query, Noting());
        }
        EXPECT_FALSE(answer.has_value()) << "the answer comes later, on the context";
        RunUntilAnswered();
        EXPECT_EQ(*answer, each.expected);
        EXPECT_EQ(answerThread, std::this_thread::get_id());
        EXPECT_EQ(Targets(), std::vector<std::string>{each.target}) << "sent once, no retry";
    }
    const std::vector<std::string> warnings = log->Messages(Engine::LogType::Warning);
    // One each for 204, 404 and 500; the two reports answered 200 log none.
    ASSERT_EQ(warnings.size(), 3U);
    EXPECT_EQ(warnings[0], "The cross-promotion impression report of com.example.game was answered 204");
    for (const std::string& warning : warnings) {
        EXPECT_EQ(warning.find("spring"), std::string::npos) << "the query stays out of the log";
    }
}

// A report to a server that takes it and never answers (or trickles) ends by the requests' own time limits,
// shortened here from their defaults, and answers false.
TEST_F(CrossPromoThreadedTest, AReportToAHostileServerEndsInTimeAnsweringFalse) {
    const NetTest::ScopedDefaultTimeouts limits(
        {std::chrono::milliseconds(500), std::chrono::seconds(1), std::chrono::seconds(3)});
    std::atomic<int> reached{0};
    // The handlers ask the server whether it was released, but they are written before it exists;
    // the pointer is filled in below, before the first request comes.
    TestSupport::LocalHttpServer* self = nullptr;
    TestSupport::LocalHttpServer hostile([&reached, &self](httplib::Server& routes) {
        routes.Get(R"(/silent/.*)", [&reached, &self](const httplib::Request&, httplib::Response&) {
            ++reached;
            // Holds the request without a reply until the server is released, so that the handler
            // can still end.
            while (!self->released()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        routes.Get(R"(/trickle/.*)", [&reached, &self](const httplib::Request&, httplib::Response& response) {
            ++reached;
            // A byte every 100 ms keeps the connection busy, so a limit on silence alone would not
            // end this report; a limit on the whole request has to.
            response.set_chunked_content_provider("text/plain", [&self](std::size_t, httplib::DataSink& sink) {
                if (self->released()) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return sink.write("o", 1);
            });
        });
    });
    self = &hostile;
    for (const char* path : {"/silent", "/trickle"}) {
        SCOPED_TRACE(path);
        answer.reset();
        UseEndpoints(hostile.Url(path), server.Url("/click/"));
        const auto before = std::chrono::steady_clock::now();
        QxAppsFlyerManager::TrackCrossPromoImpression("com.example.game", {}, Noting());
        RunUntilAnswered();
        EXPECT_FALSE(*answer);
        const auto took = std::chrono::steady_clock::now() - before;
        // The lower bound shows that a time limit ended the report and not an early failure; the
        // upper one lies under the 10 seconds RunUntilAnswered would wait.
        EXPECT_GE(took, std::chrono::milliseconds(900));
        EXPECT_LT(took, std::chrono::seconds(8));
    }
    // Two requests for two reports: the connections stood, and nothing was sent again after the
    // time ran out.
    EXPECT_EQ(reached.load(), 2);
}

TEST_F(CrossPromoThreadedTest, AFailedTransferAnswersFalseAndABadAppIdOrMissingEndpointIsRefusedUnsent) {
    int port = 0;
    {
        // Started to get a free port and gone at the end of the block, so the report goes to a
        // port where the server no longer listens.
        TestSupport::LocalHttpServer closed([](httplib::Server&) {});
        port = closed.port();
    }
    UseEndpoints("http://127.0.0.1:" + std::to_string(port), server.Url("/click"));
    QxAppsFlyerManager::TrackCrossPromoImpression("com.example.game", {}, Noting());
    RunUntilAnswered();
    EXPECT_FALSE(*answer);
    ASSERT_EQ(log->Messages(Engine::LogType::Warning).size(), 1U);

    // Nothing from outside may change the address's shape; without an endpoint there is nowhere to send.
    UseEndpoints("", server.Url("/click"));
    // The first two ids would alter the address, one by climbing out of the path and one by
    // opening a query; the third is empty. The last row has a good id and is refused for its empty
    // endpoint.
    const struct {
        bool impression;
        const char* appId;
        const char* error;
    } refused[] = {
        {false, "../admin", "The cross-promotion click report was refused: \"../admin\" is not a store id"},
        {false, "a?b=1", "The cross-promotion click report was refused: \"a?b=1\" is not a store id"},
        {false, "", "The cross-promotion click report was refused: \"\" is not a store id"},
        {true, "com.example.game", "The cross-promotion impression report was refused: its endpoint is not set"},
    };
    for (const auto& each : refused) {
        SCOPED_TRACE(each.appId);
        answer.reset();
        log->Clear();
        if (each.impression) {
            QxAppsFlyerManager::TrackCrossPromoImpression(each.appId, {}, Noting());
        } else {
            QxAppsFlyerManager::TrackCrossPromoClick(each.appId, {}, Noting());
        }
        // A refusal answers inside the call, without the context being run, unlike a report that
        // was sent.
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(*answer);
        EXPECT_EQ(log->Messages(Engine::LogType::Error), std::vector<std::string>{each.error});
    }
    context.Advance(std::chrono::milliseconds(200));
    EXPECT_TRUE(Targets().empty());
}

TEST_F(CrossPromoThreadedTest, TheTrackerReportsWithTheAdvertisingIdentifierAndTheClickOpensTheStorePage) {
    std::vector<std::string> opened;
    Engine::Application::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The identifier is answered later, as the platform does.
    std::vector<std::function<void(const std::string&)>> pending;
    AppsFlyerCrossPromoTracker tracker(
        [&pending](std::function<void(const std::string&)> callback) { pending.push_back(std::move(callback)); });
    auto data = std::make_shared<AnalyticsTests::FakeCrossPromoAdData>();
    data->storeId = "com.example.promoted";
    data->mediaSource = "house";
    data->campaignName = "spring";
    data->campainId = "c7";
    data->promotionName = "promo one";
    data->currentAppId = "com.brindle.game";
    data->clickLookback = "7d";
    data->viewthroughLookback = "1d";
    tracker.TrackImpression(data, "menu", "1.4");
    tracker.TrackClickAndOpenStore(data, "result", "1.4");
    context.Advance(std::chrono::milliseconds(50));
    EXPECT_TRUE(Targets().empty()) << "nothing is sent before the identifier is known";
    EXPECT_TRUE(opened.empty());
    // Each of the two reports asks for the identifier itself, so two answers are due.
    ASSERT_EQ(pending.size(), 2U);
    pending[0]("ad-id-1");
    pending[1]("ad-id-1");
    // The click opens the page as soon as the identifier is there, without waiting for its report
    // to end; the impression opens nothing.
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.example.promoted"});
    RunUntilIdle();
    // pid comes from mediaSource, c from campaignName, af_c_id from campainId and af_ad from
    // promotionName. currentAppId goes out twice, as af_siteid and af_sub5. The call's third
    // argument is af_sub1 and its second af_sub2, the one part of the query in which the two
    // reports differ.
    const std::string query = "?pid=house&c=spring&af_c_id=c7&af_ad=promo%20one&af_siteid=com.brindle.game&af_sub1=1.4"
                              "&af_sub2={placement}&af_sub5=com.brindle.game&af_click_lookback=7d"
                              "&af_viewthrough_lookback=1d&advertising_id=ad-id-1";
    auto expected = [&query](const std::string& path, const std::string& placement) {
        std::string target = path + query;
        // 11 is the length of "{placement}", so the whole marker is replaced.
        target.replace(target.find("{placement}"), 11, placement);
        return target;
    };
    std::vector<std::string> seen = Targets();
    std::sort(seen.begin(), seen.end()); // the two reports travel at once
    EXPECT_EQ(seen, (std::vector<std::string>{expected("/click/com.example.promoted", "result"),
                                              expected("/impression/com.example.promoted", "menu")}));
    // Missing data throws out of the call itself, before any identifier is answered.
    EXPECT_THROW(tracker.TrackImpression(nullptr, "menu", "1"), Runtime::ArgumentNullError);
}

} // namespace
