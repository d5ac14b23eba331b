#include "engine/net/WebRequest.h"

#include "engine/core/Guard.h"
#include "engine/core/ManualClock.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "runtime/Errors.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::WebRequest;
using Result = Engine::WebRequest::Result;
using NetTest::RunFor;
using NetTest::WaitUntilDone;
using namespace std::chrono_literals;

class WebRequestLifetimeThreadedTest : public ::testing::Test {
protected:
    // Waits until the slow route has received `count` requests, so that an abort hits a transfer in flight.
    void WaitForSlowRequests(int count) {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (server.slowStarted() < count && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_GE(server.slowStarted(), count);
    }

    // Failures in handlers fail the test where they happen.
    Engine::Guard::ScopedRethrow rethrow{true};
    Engine::Loop loop{std::make_shared<Engine::ManualClock>()};
    NetTest::TestServer server;
    TestSupport::TempDirectory directory;
};

TEST_F(WebRequestLifetimeThreadedTest, AbortEndsARunningRequestAtOnce) {
    const auto request = WebRequest::Get(server.Url("/slow"));
    int raised = 0;
    request->SendWebRequest().completed += [&](Engine::WebRequestAsyncOperation&) { ++raised; };
    WaitForSlowRequests(1);

    const auto before = std::chrono::steady_clock::now();
    request->Abort();
    EXPECT_TRUE(request->isDone());
    // The slow answer would take 10 s; the bound only has to tell "at once" from "waited for it", with room
    // for a loaded machine.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(request->downloadHandler().text(), "");

    RunFor(loop, 100ms);
    EXPECT_EQ(raised, 1);
    request->Abort();
    RunFor(loop, 20ms);
    EXPECT_EQ(raised, 1);
}

TEST_F(WebRequestLifetimeThreadedTest, TimeoutEndsASlowAnswer) {
    const auto request = WebRequest::Get(server.Url("/slow"));
    request->SetTimeout(1);
    const auto before = std::chrono::steady_clock::now();
    request->SendWebRequest();
    ASSERT_TRUE(WaitUntilDone(*request, loop, 5s));
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_GE(took, 900ms);
    EXPECT_LT(took, 8s); // well below the slow answer's 10 s, with room for a loaded machine
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error().rfind("Request timeout", 0), 0U) << request->error();
}

// Without a time-out of its own a request still ends against a hostile server: one that never completes the
// connection, one that accepts and never answers, and one that trickles a byte every 100 ms. Each case has a
// limit of its own, well below the servers' 10 s, so that each one shows which limit ended it. The trickling case
// gives its no-progress limit room (2.5 s against the trickle's 100 ms), so that a server thread held up on a
// loaded machine cannot end it by that limit before the total one.
TEST_F(WebRequestLifetimeThreadedTest, DefaultTimeLimitsEndHostileServers) {
    const NetTest::UnansweredPort unanswered;
    const struct {
        const char* name;
        std::string url;
        Engine::WebRequest::Timeouts limits;
        std::chrono::milliseconds atLeast;
    } cases[] = {
        {"connection never completed", unanswered.Url("/"), {500ms, 1s, 3s}, 400ms},
        {"accepted, never answered", server.Url("/slow"), {500ms, 1s, 3s}, 900ms},
        {"trickling", server.Url("/trickle"), {500ms, 2500ms, 3s}, 2900ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NetTest::ScopedDefaultTimeouts limits(c.limits);
        const auto request = WebRequest::Get(c.url);
        const auto before = std::chrono::steady_clock::now();
        request->SendWebRequest();
        ASSERT_TRUE(WaitUntilDone(*request, loop, 8s));
        const auto took = std::chrono::steady_clock::now() - before;
        EXPECT_GE(took, c.atLeast);
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_EQ(request->error().rfind("Request timeout", 0), 0U) << request->error();
    }
}

// A body above the request's limit ends the transfer once it passes the limit, whether the length was
// announced or not, and its bytes are not kept.
TEST_F(WebRequestLifetimeThreadedTest, ABodyAboveItsLimitEndsTheTransfer) {
    const struct {
        const char* path;
        std::uint64_t limit;
        bool toFile;
    } cases[] = {{"/big", 64 * 1024, false}, {"/big", 64 * 1024, true}, {"/trickle", 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.toFile ? " to a file" : " in memory"));
        const std::string target = directory / "body.bin";
        const auto request =
            c.toFile ? WebRequest::GetToFile(server.Url(c.path), target) : WebRequest::Get(server.Url(c.path));
        request->SetMaxBodyBytes(c.limit);
        const auto before = std::chrono::steady_clock::now();
        request->SendWebRequest();
        ASSERT_TRUE(WaitUntilDone(*request, loop, 8s));
        EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
        EXPECT_EQ(request->result(), Result::DataProcessingError);
        EXPECT_EQ(request->error(),
                  "The response body is larger than the " + std::to_string(c.limit) + " bytes this request accepts");
        EXPECT_EQ(request->downloadHandler().data().size(), 0U);
        EXPECT_FALSE(std::filesystem::exists(target));
    }
    const auto fits = WebRequest::Get(server.Url("/big"));
    fits->SetMaxBodyBytes(NetTest::kBigSize);
    fits->SendWebRequest();
    ASSERT_TRUE(WaitUntilDone(*fits, loop));
    EXPECT_EQ(fits->result(), Result::Success);
    EXPECT_EQ(fits->downloadHandler().data().size(), NetTest::kBigSize);
}

TEST_F(WebRequestLifetimeThreadedTest, AbortedDownloadLeavesNoFile) {
    const std::string target = directory / "slow.bin";
    const auto request = WebRequest::GetToFile(server.Url("/slow"), target);
    request->SendWebRequest();
    WaitForSlowRequests(1);
    request->Abort();
    RunFor(loop, 100ms);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    // The worker drops the transfer with its temporary file; nothing may remain in the directory.
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (!std::filesystem::is_empty(directory.Path()) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(std::filesystem::is_empty(directory.Path()));
}

TEST_F(WebRequestLifetimeThreadedTest, DisposedMidFlightRaisesNothing) {
    auto disposed = WebRequest::Get(server.Url("/slow"));
    auto dropped = WebRequest::Get(server.Url("/slow"));
    int raised = 0;
    disposed->SendWebRequest().completed += [&](Engine::WebRequestAsyncOperation&) { ++raised; };
    dropped->SendWebRequest().completed += [&](Engine::WebRequestAsyncOperation&) { ++raised; };
    WaitForSlowRequests(2);

    disposed->Dispose();
    dropped.reset(); // the last reference: the request object goes away while its transfer runs
    RunFor(loop, 100ms);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(disposed->isDisposed());
    EXPECT_THROW(disposed->isDone(), Runtime::ObjectDisposedError);
    EXPECT_THROW(disposed->SendWebRequest(), Runtime::ObjectDisposedError);
    disposed->Dispose();
}

TEST_F(WebRequestLifetimeThreadedTest, DisposedAfterDoneButBeforeTheFrameRaisesNothing) {
    const auto request = WebRequest::Get(server.Url("/status/200"));
    Engine::WebRequestAsyncOperation& operation = request->SendWebRequest();
    int raised = 0;
    operation.completed += [&](Engine::WebRequestAsyncOperation&) { ++raised; };
    while (!operation.isDone()) {
        std::this_thread::sleep_for(1ms);
    }
    request->Dispose();
    EXPECT_TRUE(operation.isDone());
    RunFor(loop, 20ms);
    EXPECT_EQ(raised, 0);
}

TEST_F(WebRequestLifetimeThreadedTest, DisposeInsideCompletedIsSafe) {
    auto request = WebRequest::Get(server.Url("/status/200"));
    std::vector<int> calls;
    Engine::WebRequestAsyncOperation& operation = request->SendWebRequest();
    operation.completed += [&](Engine::WebRequestAsyncOperation& raised) {
        calls.push_back(1);
        raised.webRequest().Dispose();
        request.reset();
    };
    operation.completed +=
        [&](Engine::WebRequestAsyncOperation& raised) { calls.push_back(raised.webRequest().isDisposed() ? 2 : -2); };
    // Wait for the announcement itself rather than for a fixed time: under load the answer can take a while.
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (calls.empty() && std::chrono::steady_clock::now() < until) {
        loop.RunFrame();
        std::this_thread::sleep_for(1ms);
    }
    RunFor(loop, 20ms);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(request, nullptr);
}

// Many requests at once, half of them disposed while they run: the others complete normally, each
// announced once, and nothing races (the tsan run checks the hand-over between the threads).
TEST_F(WebRequestLifetimeThreadedTest, ManyRequestsSomeDisposedWhileRunning) {
    constexpr int kCount = 12;
    std::vector<std::shared_ptr<WebRequest>> requests;
    std::vector<int> raised(kCount, 0);
    for (int i = 0; i < kCount; ++i) {
        requests.push_back(WebRequest::Get(server.Url(i % 2 == 0 ? "/big" : "/status/200")));
        requests.back()->SendWebRequest().completed +=
            [&raised, i](Engine::WebRequestAsyncOperation&) { ++raised[static_cast<std::size_t>(i)]; };
    }
    for (int i = 0; i < kCount; i += 4) {
        requests[static_cast<std::size_t>(i)]->Dispose();
    }
    for (int i = 1; i < kCount; i += 2) {
        ASSERT_TRUE(WaitUntilDone(*requests[static_cast<std::size_t>(i)], loop));
    }
    RunFor(loop, 50ms);
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        const auto& request = requests[static_cast<std::size_t>(i)];
        if (i % 4 == 0) {
            EXPECT_EQ(raised[static_cast<std::size_t>(i)], 0);
            continue;
        }
        ASSERT_TRUE(WaitUntilDone(*request, loop));
        EXPECT_EQ(raised[static_cast<std::size_t>(i)], 1);
        EXPECT_EQ(request->result(), Result::Success);
        EXPECT_EQ(request->downloadedBytes(), i % 2 == 0 ? NetTest::kBigSize : 8U);
    }
}

// The process ends while a transfer waits on a server that does not answer: the worker is stopped and joined
// at exit, and the exit is clean.
TEST_F(WebRequestLifetimeThreadedTest, ExitWithATransferInFlightIsClean) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static std::shared_ptr<WebRequest> leftOver = WebRequest::Get(server.Url("/slow"));
            leftOver->SendWebRequest();
            WaitForSlowRequests(1);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Announcements belong to the Loop that runs when the request is sent.
TEST(WebRequestWithoutLoopThreadedTest, OnlyRequestsSentUnderTheRunningLoopAreAnnounced) {
    NetTest::TestServer server;
    int raised = 0;
    const auto unannounced = WebRequest::Get(server.Url("/status/200"));
    unannounced->SendWebRequest().completed += [&](Engine::WebRequestAsyncOperation&) { raised += 100; };
    while (!unannounced->isDone()) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(unannounced->downloadHandler().text(), "body 200");

    auto first = std::make_unique<Engine::Loop>(std::make_shared<Engine::ManualClock>());
    const auto ofEndedLoop = WebRequest::Get(server.Url("/status/200"));
    ofEndedLoop->SendWebRequest().completed += [&](Engine::WebRequestAsyncOperation&) { raised += 10; };
    while (!ofEndedLoop->isDone()) {
        std::this_thread::sleep_for(1ms);
    }
    first.reset();

    Engine::Loop second{std::make_shared<Engine::ManualClock>()};
    const auto current = WebRequest::Get(server.Url("/status/200"));
    current->SendWebRequest().completed += [&](Engine::WebRequestAsyncOperation&) { raised += 1; };
    ASSERT_TRUE(WaitUntilDone(*current, second));
    RunFor(second, 20ms);
    EXPECT_EQ(raised, 1);
}

} // namespace
