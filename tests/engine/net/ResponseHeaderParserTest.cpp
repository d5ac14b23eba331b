/*
 * Feeds raw response lines one by one to a ResponseHeaderParser and checks the status line and
 * fields that result. The parser carries state between lines: a new status line drops the fields
 * of the response before it, and a line that starts with a blank continues the previous field. The
 * order of the lines is therefore part of each test.
 */
#include "engine/net/detail/ResponseHeaderParser.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

using Engine::Net::Detail::ResponseHeaderParser;

void Feed(ResponseHeaderParser& parser, std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
        parser.AddLine(line);
    }
}

TEST(ResponseHeaderParserTest, OnlyTheFinalResponsesFieldsRemain) {
    ResponseHeaderParser parser;
    Feed(parser, {"HTTP/1.1 100 Continue\r\n", "\r\n", "HTTP/1.1 302 Found\r\n", "Location: /b\r\n",
                  "X-Only-First: 1\r\n", "\r\n", "HTTP/1.1 200 OK\r\n", "Content-Type: text/plain\r\n", "\r\n"});
    EXPECT_EQ(parser.statusLine(), "HTTP/1.1 200 OK");
    ASSERT_EQ(parser.headers().size(), 1U);
    EXPECT_EQ(parser.headers().at("content-type"), "text/plain");
}

TEST(ResponseHeaderParserTest, FieldsAreTrimmedFoldedJoinedCleanedAndFoundInAnyCase) {
    ResponseHeaderParser parser;
    // Five fields remain. The lines without a colon or a name, and the names "Bad Name" and
    // "Spaced " with their spaces, are dropped; an empty value is kept.
    Feed(parser, {"HTTP/2 200 \r\n", "ETag:   \"abc\"  \r\n", "Set-Cookie: a=1\r\n", "set-cookie: b=2\r\n",
                  "X-Long: first\r\n", "\t  second part \r\n", "no colon here\r\n", ": nameless\r\n", "Bad Name: x\r\n",
                  "Spaced : x\r\n", "X-Cr: a\rb\r\n", "X-Empty:\r\n", "\r\n"});
    EXPECT_EQ(parser.statusLine(), "HTTP/2 200");
    const Engine::HeaderMap& headers = parser.headers();
    EXPECT_EQ(headers.at("ETAG"), "\"abc\"");
    EXPECT_EQ(headers.find("etag")->first, "ETag");
    EXPECT_EQ(headers.at("Set-Cookie"), "a=1, b=2");
    EXPECT_EQ(headers.at("x-long"), "first second part");
    EXPECT_EQ(headers.at("X-Empty"), "");
    EXPECT_EQ(headers.at("x-cr"), "a b");
    EXPECT_EQ(headers.size(), 5U);
}

TEST(ResponseHeaderParserTest, FoldedLineAfterABreakIsIgnored) {
    ResponseHeaderParser parser;
    // "  orphan" follows the status line and " late" the blank line, so neither has a field to
    // continue and A stays "1".
    Feed(parser, {"HTTP/1.1 200 OK", "  orphan", "A: 1", "", " late"});
    EXPECT_EQ(parser.headers().at("a"), "1");
    EXPECT_EQ(parser.headers().size(), 1U);
    const Engine::HeaderMap taken = parser.TakeHeaders();
    EXPECT_EQ(taken.size(), 1U);
    // Once the headers are taken, a continuation must not revive the last field.
    parser.AddLine(" more");
    EXPECT_TRUE(parser.headers().empty());
}

} // namespace
