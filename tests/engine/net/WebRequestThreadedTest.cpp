/*
 * Sends HTTP requests to a test server and checks the result, code, error, headers and body they
 * end with. A transfer advances without the loop, so isDone() can turn true by polling alone, but
 * completed handlers are raised inside a frame, on the thread that runs it. Except where that
 * difference is tested, WaitUntilDone drives the loop before the outcome is read. Headers and the
 * time-out have to be set before SendWebRequest, which works once per request.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/core/ManualClock.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "runtime/Errors.h"
#include "tests/engine/net/NetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::WebRequest;
using Result = Engine::WebRequest::Result;
using NetTest::WaitUntilDone;

class WebRequestThreadedTest : public ::testing::Test {
protected:
    // Failures in handlers fail the test where they happen.
    Engine::Guard::ScopedRethrow rethrow{true};
    // Has to exist before a request is sent, because completion is announced through the Loop that
    // is running at that moment.
    Engine::Loop loop{std::make_shared<Engine::ManualClock>()};
    NetTest::TestServer server;
};

// One route of the server with all that the request must report for it. The error is compared
// whole, and is empty for a success.
struct StatusCase {
    const char* path;
    Result result;
    long responseCode;
    const char* error;
    const char* text;
};

TEST_F(WebRequestThreadedTest, StatusCodesGiveResultCodeErrorAndBody) {
    // A 304 is a success without a body. 404 and 500 are protocol errors whose error text is the
    // status line, yet their bodies stay readable. "/moved" reports only the end of its redirect:
    // code 200 and that answer's body.
    const StatusCase cases[] = {
        {"/status/200", Result::Success, 200, "", "body 200"},
        {"/status/304", Result::Success, 304, "", ""},
        {"/status/404", Result::ProtocolError, 404, "HTTP/1.1 404 Not Found", "body 404"},
        {"/status/500", Result::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error", "body 500"},
        {"/moved", Result::Success, 200, "", "body 200"},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.path);
        const auto request = WebRequest::Get(server.Url(c.path));
        request->SendWebRequest();
        ASSERT_TRUE(WaitUntilDone(*request, loop));
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.responseCode);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->downloadHandler().text(), c.text);
        // Progress ends at 1 whatever the status, even for the 304 that brings no body.
        EXPECT_EQ(request->downloadProgress(), 1.0F);
    }
}

TEST_F(WebRequestThreadedTest, CompletedIsRaisedOnceInTheNextFrameAfterDone) {
    const auto request = WebRequest::Get(server.Url("/status/200"));
    Engine::WebRequestAsyncOperation& operation = request->SendWebRequest();
    std::vector<std::thread::id> raisedOn;
    bool doneAndInFrame = false;
    // Subscribing after the send misses nothing, since no frame has run yet. The handler only
    // records what it sees, because the thread, the request and inFrame() have to be right at the
    // moment of the call.
    operation.completed += [&](Engine::WebRequestAsyncOperation& raised) {
        raisedOn.push_back(std::this_thread::get_id());
        doneAndInFrame = raised.isDone() && &raised.webRequest() == request.get() && loop.inFrame();
    };

    // Done is visible by polling alone; the announcement waits for a frame.
    while (!operation.isDone()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(raisedOn.empty());
    loop.RunFrame();
    ASSERT_EQ(raisedOn.size(), 1U);
    EXPECT_EQ(raisedOn[0], std::this_thread::get_id());
    EXPECT_TRUE(doneAndInFrame);
    // More frames must not raise it a second time.
    NetTest::RunFor(loop, std::chrono::milliseconds(20));
    EXPECT_EQ(raisedOn.size(), 1U);
}

// A handler that fails is logged and the frame goes on; requests sent from a handler are announced too.
TEST_F(WebRequestThreadedTest, HandlersMaySendAndFailWithoutStoppingTheFrame) {
    // The fixture lets handler failures propagate, which would end this test at the throw. The
    // inner scope switches to logging until the test ends.
    const Engine::Guard::ScopedRethrow logOnly(false);
    const auto capture = std::make_shared<Engine::CaptureLogSink>();
    const Engine::ScopedLogSink sink(capture);
    const auto first = WebRequest::Get(server.Url("/status/200"));
    std::shared_ptr<WebRequest> second;
    int secondRaised = 0;
    // The second request is sent and subscribed to before the throw, so its announcement has to
    // survive the failure of the handler that created it. It is held outside the lambda, which
    // keeps it alive for the wait below.
    first->SendWebRequest().completed += [&](Engine::WebRequestAsyncOperation&) {
        second = WebRequest::Get(server.Url("/status/404"));
        second->SendWebRequest().completed += [&](Engine::WebRequestAsyncOperation&) { ++secondRaised; };
        throw Runtime::InvalidOperationError("handler failed");
    };
    ASSERT_TRUE(WaitUntilDone(*first, loop));
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(WaitUntilDone(*second, loop));
    EXPECT_EQ(secondRaised, 1);
    EXPECT_EQ(second->responseCode(), 404);
    const std::vector<std::string> logged = capture->Messages(Engine::LogType::Exception);
    // Exactly one entry: the first handler's failure is logged once, and the second request's
    // handler adds none.
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_NE(logged[0].find("handler failed"), std::string::npos) << logged[0];
}

TEST_F(WebRequestThreadedTest, RequestHeadersAreSentAndResponseHeadersFoundInAnyCase) {
    const auto request = WebRequest::Get(server.Url("/echo"));
    request->SetRequestHeader("X-Custom", "first");
    // Setting a header again in another spelling replaces its value. Here "a b" takes the place of
    // "first"; the two are not joined.
    request->SetRequestHeader("x-custom", "a b");
    request->SetRequestHeader("If-None-Match", "\"tag\"");
    EXPECT_EQ(request->GetRequestHeader("X-CUSTOM"), "a b");
    request->SendWebRequest();
    ASSERT_TRUE(WaitUntilDone(*request, loop));

    // The route answers with the two header values around a bar. "a b" has 3 characters, the bar 1
    // and the quoted tag 5, which gives the content-length of 9 expected below.
    EXPECT_EQ(request->downloadHandler().text(), "a b|\"tag\"");
    EXPECT_EQ(request->GetResponseHeader("X-Mixed-Case"), "yes");
    EXPECT_EQ(request->GetResponseHeader("x-mixed-case"), "yes");
    EXPECT_EQ(request->GetResponseHeader("X-MIXED-CASE"), "yes");
    // A missing header gives nullopt, which a caller can tell apart from a header that came with
    // an empty value.
    EXPECT_EQ(request->GetResponseHeader("X-Missing"), std::nullopt);
    const Engine::HeaderMap& headers = request->GetResponseHeaders();
    ASSERT_EQ(headers.count("x-mixed-case"), 1U);
    EXPECT_EQ(headers.find("x-mixed-case")->first, "X-Mixed-Case");
    EXPECT_EQ(headers.find("content-length")->second, "9");
}

TEST_F(WebRequestThreadedTest, EntityTagRoundTripAnswersNotModified) {
    const auto first = WebRequest::Get(server.Url("/etag"));
    first->SendWebRequest();
    ASSERT_TRUE(WaitUntilDone(*first, loop));
    ASSERT_EQ(first->responseCode(), 200);
    const std::optional<std::string> tag = first->GetResponseHeader("etag");
    // The quotes belong to the tag, and it is sent back below exactly as it was received.
    ASSERT_EQ(tag, "\"v1\"");
    EXPECT_EQ(first->downloadHandler().text(), "manifest");

    const auto again = WebRequest::Get(server.Url("/etag"));
    again->SetRequestHeader("If-None-Match", *tag);
    again->SendWebRequest();
    ASSERT_TRUE(WaitUntilDone(*again, loop));
    EXPECT_EQ(again->responseCode(), 304);
    EXPECT_EQ(again->result(), Result::Success);
    // The 304 brings headers but no body, so a caller has to keep the body of the first answer to
    // use it again.
    EXPECT_EQ(again->downloadHandler().text(), "");
    EXPECT_EQ(again->GetResponseHeader("ETag"), "\"v1\"");

    // A tag that does not match brings a full answer again. This shows that the 304 came from
    // comparing the tags and not from the mere presence of the header.
    const auto stale = WebRequest::Get(server.Url("/etag"));
    stale->SetRequestHeader("If-None-Match", "\"v0\"");
    stale->SendWebRequest();
    ASSERT_TRUE(WaitUntilDone(*stale, loop));
    EXPECT_EQ(stale->responseCode(), 200);
}

TEST_F(WebRequestThreadedTest, RefusedConnectionIsAConnectionErrorWithoutResponse) {
    const NetTest::RefusingPort refusing;
    const auto request = WebRequest::Get(refusing.Url("/status/200"));
    request->SendWebRequest();
    ASSERT_TRUE(WaitUntilDone(*request, loop));
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    // rfind with position 0 can only match at the very start, so this tests a prefix and leaves
    // the rest of the message open.
    EXPECT_EQ(request->error().rfind("Cannot connect to destination host", 0), 0U) << request->error();
    EXPECT_TRUE(request->GetResponseHeaders().empty());
    EXPECT_EQ(request->downloadHandler().text(), "");
}

TEST_F(WebRequestThreadedTest, OtherSchemesAndRedirectsToThemAreRefusedAsUnsupported) {
    // The first three URLs are refused for their own scheme; "jar:" does not help when it wraps
    // something other than a file URL. The last is plain HTTP and is refused for where it
    // redirects to.
    for (const std::string& url : {std::string("ftp://127.0.0.1/x"), std::string("gopher://127.0.0.1/"),
                                   std::string("jar:http://127.0.0.1/x"), server.Url("/to-file")}) {
        SCOPED_TRACE(url);
        const auto request = WebRequest::Get(url);
        request->SendWebRequest();
        ASSERT_TRUE(WaitUntilDone(*request, loop));
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_EQ(request->error().rfind("Unsupported protocol", 0), 0U) << request->error();
        EXPECT_TRUE(request->downloadHandler().data().empty());
    }
}

TEST_F(WebRequestThreadedTest, LargeBodyArrivesWholeWithItsProgress) {
    const auto request = WebRequest::Get(server.Url("/big"));
    request->SendWebRequest();
    ASSERT_TRUE(WaitUntilDone(*request, loop));
    ASSERT_EQ(request->result(), Result::Success);
    const std::vector<std::uint8_t>& data = request->downloadHandler().data();
    // The whole content is compared, because a right size alone would not show damaged or
    // misplaced bytes.
    EXPECT_EQ(std::string(data.begin(), data.end()), NetTest::PatternBody(NetTest::kBigSize));
    EXPECT_EQ(request->downloadedBytes(), NetTest::kBigSize);
}

TEST_F(WebRequestThreadedTest, BodyCutOffIsAConnectionErrorWithoutBody) {
    const auto request = WebRequest::Get(server.Url("/cut"));
    request->SendWebRequest();
    ASSERT_TRUE(WaitUntilDone(*request, loop));
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_FALSE(request->error().empty());
    // Bytes that came before the cut are not handed out, so a partial body cannot be mistaken for
    // a whole one.
    EXPECT_TRUE(request->downloadHandler().data().empty());
}

TEST_F(WebRequestThreadedTest, SettingsAreFixedOnceSent) {
    const auto request = WebRequest::Get(server.Url("/status/200"));
    request->SendWebRequest();
    // The transfer may be running or already done at this point. The calls have to be refused
    // either way, since what counts is that the request was sent.
    EXPECT_THROW(request->SendWebRequest(), Runtime::InvalidOperationError);
    EXPECT_THROW(request->SetRequestHeader("X-Late", "1"), Runtime::InvalidOperationError);
    EXPECT_THROW(request->SetTimeout(3), Runtime::InvalidOperationError);
    ASSERT_TRUE(WaitUntilDone(*request, loop));
    // The refused calls must not have disturbed the transfer that was already under way.
    EXPECT_EQ(request->result(), Result::Success);
}

} // namespace
