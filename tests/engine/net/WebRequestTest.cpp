/*
 * Checks what a WebRequest does without any network: what it reports before it is sent, which
 * arguments its setters refuse and how it behaves once disposed. No loop or server is needed,
 * because the only SendWebRequest call is made on a disposed request and throws.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/DownloadHandler.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::WebRequest;

TEST(WebRequestTest, UnsentRequestReportsNothingYet) {
    const auto request = WebRequest::Get("http://127.0.0.1:1/x");
    EXPECT_EQ(request->url(), "http://127.0.0.1:1/x");
    EXPECT_EQ(request->method(), "GET");
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), WebRequest::Result::InProgress);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->downloadProgress(), 0.0F);
    EXPECT_TRUE(request->GetResponseHeaders().empty());
    EXPECT_EQ(request->downloadHandler().kind(), Engine::DownloadHandler::Kind::Buffer);
    EXPECT_EQ(request->downloadHandler().text(), "");
    // Zero means that no time-out was set, not that the request ends at once.
    EXPECT_EQ(request->timeout(), 0);
    // Aborting an unsent request does not finish it.
    request->Abort();
    EXPECT_FALSE(request->isDone());
}

TEST(WebRequestTest, HeaderNamesAndValuesThatWouldBreakTheRequestAreRefused) {
    struct Case {
        std::string name;
        std::string value;
        const char* param;
    };
    // A name may not be empty or hold a space, colon or line break. A value may not hold CR, LF or
    // NUL, since a line break would turn its rest into a header line of its own. The last value is
    // given its length, 8, because the literal alone would end at the NUL.
    const Case cases[] = {
        {"", "x", "name"},
        {"Bad Name", "x", "name"},
        {"Bad:Name", "x", "name"},
        {"Bad\r\nName", "x", "name"},
        {"X-Ok", "evil\r\nX-Injected: 1", "value"},
        {"X-Ok", "line\nbreak", "value"},
        {"X-Ok", std::string("nul\0byte", 8), "value"},
    };
    const auto request = WebRequest::Get("http://127.0.0.1:1/x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " / " + c.value);
        try {
            request->SetRequestHeader(c.name, c.value);
            ADD_FAILURE() << "accepted";
        } catch (const Runtime::ArgumentError& error) {
            // The parameter name shows which of the two arguments was refused, so a case cannot
            // pass on the wrong check.
            EXPECT_EQ(error.ParamName(), c.param);
        }
    }
    // The opposite side of the rule: this punctuation is legal in a name, and quotes and tabs are
    // legal in a value.
    request->SetRequestHeader("X-Token!#$%&'*+-.^_`|~9", "any \"text\", even\ttabs");
    EXPECT_EQ(request->GetRequestHeader("x-token!#$%&'*+-.^_`|~9"), "any \"text\", even\ttabs");
}

TEST(WebRequestTest, NegativeTimeoutIsRefused) {
    const auto request = WebRequest::Get("http://127.0.0.1:1/x");
    EXPECT_THROW(request->SetTimeout(-1), Runtime::ArgumentOutOfRangeError);
    request->SetTimeout(7);
    EXPECT_EQ(request->timeout(), 7);
}

TEST(WebRequestTest, DisposedRequestRefusesUse) {
    const auto request = WebRequest::GetToFile("http://127.0.0.1:1/x", "/tmp/never-written");
    request->Dispose();
    EXPECT_THROW(request->SetRequestHeader("A", "1"), Runtime::ObjectDisposedError);
    EXPECT_THROW(request->SendWebRequest(), Runtime::ObjectDisposedError);
    EXPECT_THROW(request->result(), Runtime::ObjectDisposedError);
    EXPECT_THROW(request->downloadHandler(), Runtime::ObjectDisposedError);
    // Unlike the calls above, Abort and a repeated Dispose must not throw on a disposed request.
    request->Abort();
    request->Dispose();
}

} // namespace
