/*
 * Downloads bodies from a test server to files, then checks both the request's outcome and what
 * the directory holds. Download sends a request and drives the loop until it is done; Names then
 * lists the directory, so that a leftover partial file fails a test just as wrong content does. A
 * complete response other than 304 replaces the target, while a cut transfer, a refused connection
 * or a 304 leaves it as it was.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Guard.h"
#include "engine/core/ManualClock.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/File.h"
#include "engine/net/DownloadHandler.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::File;
using Engine::WebRequest;
using Result = Engine::WebRequest::Result;
using NetTest::WaitUntilDone;

class WebRequestDownloadThreadedTest : public ::testing::Test {
protected:
    // The names in the directory, so that a leftover temporary file shows up.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
            names.push_back(entry.path().filename().native());
        }
        // directory_iterator gives its entries in no set order, so they are sorted before a test
        // compares them with a list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The wait is checked with EXPECT_TRUE because a fatal ASSERT_TRUE can only be used in a
    // function that returns void. If the wait fails, the caller still gets the request and its own
    // checks still run.
    std::shared_ptr<WebRequest> Download(const std::string& url, const std::string& target) {
        auto request = WebRequest::GetToFile(url, target);
        request->SendWebRequest();
        EXPECT_TRUE(WaitUntilDone(*request, loop));
        return request;
    }

    // Failures in handlers fail the test where they happen.
    Engine::Guard::ScopedRethrow rethrow{true};
    Engine::Loop loop{std::make_shared<Engine::ManualClock>()};
    NetTest::TestServer server;
    TestSupport::TempDirectory directory;
};

TEST_F(WebRequestDownloadThreadedTest, BodyIsWrittenWholeToTheFile) {
    const std::string target = directory / "big.bin";
    const auto request = Download(server.Url("/big"), target);
    ASSERT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(File::ReadAllText(target), NetTest::PatternBody(NetTest::kBigSize));
    EXPECT_EQ(request->downloadHandler().kind(), Engine::DownloadHandler::Kind::File);
    EXPECT_EQ(request->downloadHandler().filePath(), target);
    // The body went to the file, so the handler keeps nothing in memory, while downloadedBytes
    // still counts what arrived.
    EXPECT_TRUE(request->downloadHandler().data().empty());
    EXPECT_EQ(request->downloadedBytes(), NetTest::kBigSize);
    EXPECT_EQ(Names(), std::vector<std::string>{"big.bin"});
}

// What a finished download leaves at a target that held "old": the answer's body for every complete
// response but 304, and the old content when no complete response arrived (or, for 304, none was needed).
TEST_F(WebRequestDownloadThreadedTest, TargetHoldsTheWholeBodyOrStaysAsItWas) {
    struct Case {
        const char* path;
        Result result;
        const char* content; // nullptr: the old content
    };
    const NetTest::RefusingPort refusing;
    const Case cases[] = {
        {"/status/200", Result::Success, "body 200"},  {"/status/404", Result::ProtocolError, "body 404"},
        {"/status/304", Result::Success, nullptr},     {"/cut", Result::ConnectionError, nullptr},
        {"refused", Result::ConnectionError, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string target = directory / "target.txt";
        // Every case starts from "old" again, so the body one case left behind cannot pass for the
        // next one's untouched content.
        File::WriteAllText(target, "old");
        const std::string path = c.path;
        // "refused" is a marker, not a route: it sends the case to the refusing port instead of
        // the server.
        const auto request = Download(path == "refused" ? refusing.Url("/") : server.Url(path), target);
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(File::ReadAllText(target), c.content != nullptr ? c.content : "old");
        EXPECT_EQ(Names(), std::vector<std::string>{"target.txt"});
    }
}

TEST_F(WebRequestDownloadThreadedTest, FailedDownloadCreatesNoFile) {
    const std::string target = directory / "new.bin";
    // There is no earlier file here, so a cut body must leave the directory empty rather than with
    // a partial or zero-length file.
    const auto request = Download(server.Url("/cut"), target);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_TRUE(Names().empty());
}

TEST_F(WebRequestDownloadThreadedTest, UnwritableTargetIsADataProcessingError) {
    // The first target lies in directories that do not exist and are not created for it; the
    // second is itself a directory.
    for (const std::string& target : {directory / "missing/dir/file.bin", directory.Path()}) {
        SCOPED_TRACE(target);
        const auto request = Download(server.Url("/status/200"), target);
        // The server answers 200, yet the failed write decides the result, and the error has to
        // name the target.
        EXPECT_EQ(request->result(), Result::DataProcessingError);
        EXPECT_NE(request->error().find(target), std::string::npos) << request->error();
        EXPECT_TRUE(Names().empty());
    }
}

} // namespace
