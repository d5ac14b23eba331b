/*
 * Checks the retry, reachability and delay helpers against a scripted operation and a clock that
 * moves only when a test advances it. A repeater test wraps the operation in a policy, starts
 * SendAsync, moves the clock and then looks at the recorded send times and the state of the task.
 * The tests do not sleep, so the times are exact to the millisecond. The last test leaves the
 * fixture out, because it needs a thread without a current context.
 */
#include "monetization/http/RepeaterExtensions.h"
#include "monetization/http/TaskExtensions.h"

#include "engine/core/Application.h"
#include "runtime/CancellationTokenSource.h"
#include "tests/monetization/http/HttpTestSupport.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Http::IHttpResponse;

namespace {

using Ms = std::chrono::milliseconds;

class RepeaterTest : public HttpTest::ContextFixture {
protected:
    std::shared_ptr<HttpTest::ScriptedOperation> Script(std::deque<int> codes) {
        return std::make_shared<HttpTest::ScriptedOperation>(context, std::move(codes));
    }
    std::vector<std::string> RetryLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log->Messages(Engine::LogType::Log)) {
            if (line.rfind("[BaseRepeater]", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

struct RepeaterCase {
    const char* name;
    // A send beyond the end of the script gets 200, so a repeater that tries once too often gives
    // 200 where an error code is expected.
    std::deque<int> codes;
    bool incremental;
    int maxAttempts; // -1: the default
    int maxDelay;
    int expectedCode;
    std::vector<Ms> expectedSendTimes;
};

TEST_F(RepeaterTest, SendsAgainOnErrorStatusesWithTheirDelaysAndGivesTheLastAnswer) {
    // Without a set limit the uniform repeater sends twice and the incremental one three times.
    // The incremental waits grow by 1000 ms: sends at 0, 1000 and 3000 ms mean waits of 1000 and
    // 2000 ms, and a cap of 1500 ms cuts the second wait, which moves the third send to 2500 ms.
    const std::vector<RepeaterCase> cases = {
        {"uniform 503 twice", {503, 503}, false, -1, 0, 503, {0ms, 1000ms}},
        {"uniform 500 then 200", {500, 200}, false, -1, 0, 200, {0ms, 1000ms}},
        {"uniform 304 at once", {304, 500}, false, -1, 0, 304, {0ms}},
        {"uniform one attempt", {500, 200}, false, 1, 0, 500, {0ms}},
        {"incremental 500 three times", {500, 500, 500, 500}, true, -1, 0, 500, {0ms, 1000ms, 3000ms}},
        {"incremental capped", {500, 500, 500}, true, -1, 1500, 500, {0ms, 1000ms, 2500ms}},
        {"incremental 404 then 201", {404, 201}, true, -1, 0, 201, {0ms, 1000ms}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case starts on the next multiple of 100000 ms: from 110000, where the first case
        // ends, the step is 90000 and the clock goes to 200000. A clock already on a multiple
        // moves on by a full 100000.
        context.Advance(Ms(100000) - Ms(context.Now().count() % 100000));
        const Ms start = context.Now();
        auto operation = Script(each.codes);
        std::shared_ptr<Http::IHttpOperation<IHttpResponse>> policy;
        if (each.incremental) {
            auto repeater = Http::IncrementalRepeaterExtensions::AddIncrementalRepeater<IHttpResponse>(operation);
            if (each.maxDelay > 0) {
                Http::IncrementalRepeaterExtensions::SetMaxDelay(repeater, each.maxDelay);
            }
            policy = repeater;
        } else {
            auto repeater = Http::UniformRepeaterExtensions::AddUniformRepeater<IHttpResponse>(operation);
            if (each.maxAttempts >= 0) {
                Http::UniformRepeaterExtensions::SetMaxAttempts(repeater, each.maxAttempts);
            }
            policy = repeater;
        }
        auto task = policy->SendAsync(Runtime::CancellationToken::None());
        context.Advance(10000ms);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(task.Result()->ResponseCode(), each.expectedCode);
        std::vector<Ms> relative;
        for (const Ms at : operation->sendTimes) {
            relative.push_back(at - start);
        }
        EXPECT_EQ(relative, each.expectedSendTimes);
    }
}

TEST_F(RepeaterTest, LogsEachRetryWithItsDelay) {
    auto repeater = Http::UniformRepeaterExtensions::AddUniformRepeater<IHttpResponse>(Script({503, 503}));
    auto task = repeater->SendAsync(Runtime::CancellationToken::None());
    context.Advance(5000ms);
    // Two attempts have one wait between them, so one line is written; the last failure is given
    // back without another.
    EXPECT_EQ(RetryLines(),
              std::vector<std::string>{"[BaseRepeater] Retry to perform operation in 1000 milliseconds."});
}

TEST_F(RepeaterTest, ErrorsOfTheOperationAreNotRetried) {
    // The 0 makes the operation's task fail rather than SendAsync throw, because Answer is a
    // coroutine. The 200 behind it must stay unsent.
    auto operation = Script({0, 200});
    auto repeater = Http::UniformRepeaterExtensions::AddUniformRepeater<IHttpResponse>(operation);
    auto task = repeater->SendAsync(Runtime::CancellationToken::None());
    context.Advance(5000ms);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(operation->sendTimes.size(), 1U);
    EXPECT_THROW(task.Result(), Runtime::Error);
}

TEST_F(RepeaterTest, AnEndlessRepeaterEndsWithItsCancellationToken) {
    // With a hundred errors the script cannot run out, so only the token can end the task. Sends
    // fall at 0, 1000, 2000, 3000 and 4000 ms, which makes five by 4500 ms, and the cancellation
    // comes during the wait for the sixth.
    auto operation = Script(std::deque<int>(100, 500));
    auto repeater = Http::UniformRepeaterExtensions::MakeInfinity(
        Http::UniformRepeaterExtensions::AddUniformRepeater<IHttpResponse>(operation));
    Runtime::CancellationTokenSource source;
    auto task = repeater->SendAsync(source.Token());
    context.Advance(4500ms);
    EXPECT_EQ(operation->sendTimes.size(), 5U);
    source.Cancel();
    context.Advance(5000ms);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(operation->sendTimes.size(), 5U);
}

TEST_F(RepeaterTest, DelayWithoutExceptionEndsQuietlyWhenCancelled) {
    Runtime::CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(Http::TaskExtensions::DelayWithoutException(1000, cancelled.Token()).IsCompletedSuccessfully());

    Runtime::CancellationTokenSource later;
    auto task = Http::TaskExtensions::DelayWithoutException(1000, later.Token());
    context.Advance(300ms);
    later.Cancel();
    // The clock is at 301 ms after this step, so the end comes from the cancellation and not from
    // the 1000 ms running out.
    context.Advance(1ms);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(RepeaterTest, TheWaiterSendsOnlyOnceTheDeviceIsReachable) {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto operation = Script({200});
    auto waiter = Http::InternetReachabilityWaiterExtensions::AddInternetReachabilityWaiter<IHttpResponse>(operation);
    auto task = waiter->SendAsync(Runtime::CancellationToken::None());
    context.Advance(2500ms);
    EXPECT_TRUE(operation->sendTimes.empty());
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // The network is back at 2500 ms but the send is expected at 3000 ms: the waiter notices at
    // its next check, not at the change.
    context.Advance(1000ms);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(operation->sendTimes, std::vector<Ms>{3000ms});
    // The reachability is set for the whole application, so it is put back for the tests that
    // follow.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(RepeaterTest, PostToMainThreadRunsLaterOnTheCallersContext) {
    int seen = 0;
    Http::TaskExtensions::PostToMainThread<int>([&seen](int value) { seen = value; }, 7);
    EXPECT_EQ(seen, 0);
    context.RunPending();
    EXPECT_EQ(seen, 7);
}

TEST(TaskExtensionsWithoutContextTest, PostingNeedsAContext) {
    EXPECT_THROW(Http::TaskExtensions::PostToMainThread<int>([](int) {}, 1), Runtime::InvalidOperationError);
}

} // namespace
