/*
 * Sends file: and jar:file: URLs through WebRequest and checks that they answer as a server would:
 * code 200 and a body when the file can be read, a connection error with code 0 when it cannot.
 * SetUp points the content root at a temporary folder, and the tests build their URLs and expected
 * paths from it. Where a jar URL has "!/", the archive before it is not opened: "assets/" after it
 * leads to the streaming assets folder.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Guard.h"
#include "engine/core/ManualClock.h"
#include "engine/files/File.h"
#include "engine/files/Paths.h"
#include "engine/net/DownloadHandler.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Engine::File;
using Engine::WebRequest;
using Result = Engine::WebRequest::Result;
using NetTest::WaitUntilDone;

// The content root is a temporary folder whose streaming assets hold "voice/a.txt" (with a byte-order mark)
// and "guids".
class WebRequestLocalFileThreadedTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Paths::SetContentRoot(root.Path());
        std::filesystem::create_directories(root / "StreamingAssets/voice");
        // The mark's 3 bytes and the 5 of "hello" make 8, which tells the two views of a body
        // apart: data() keeps the mark, text() drops it.
        File::WriteAllText(root / "StreamingAssets/voice/a.txt", "\xEF\xBB\xBFhello");
        File::WriteAllText(root / "StreamingAssets/guids", "{}");
    }
    // The content root is not part of the fixture object, so without this reset later tests would
    // still be pointed at this test's folder.
    void TearDown() override { Engine::Paths::Reset(); }

    std::shared_ptr<WebRequest> Send(const std::string& url) {
        auto request = WebRequest::Get(url);
        request->SendWebRequest();
        EXPECT_TRUE(WaitUntilDone(*request, loop));
        return request;
    }

    // Failures in handlers fail the test where they happen.
    Engine::Guard::ScopedRethrow rethrow{true};
    Engine::Loop loop{std::make_shared<Engine::ManualClock>()};
    TestSupport::TempDirectory root;
};

TEST_F(WebRequestLocalFileThreadedTest, LocalFormsAnswerLikeAServer) {
    const std::string streaming = Engine::Paths::streamingAssetsPath();
    // Four spellings of one file. The second has no "!/" and is read as a plain path. The last two
    // name archives that the fixture never creates, so the answer has to come from the streaming
    // assets; the fourth also shows that the scheme matches in upper case.
    const std::string forms[] = {
        "file://" + streaming + "/voice/a.txt",
        "jar:file://" + streaming + "/voice/a.txt",
        "jar:file://" + root.Path() + "/base.apk!/assets/voice/a.txt",
        "JAR:FILE:///data/app/any.apk!/assets/voice/a.txt",
    };
    for (const std::string& url : forms) {
        SCOPED_TRACE(url);
        const auto request = Send(url);
        EXPECT_EQ(request->result(), Result::Success);
        EXPECT_EQ(request->responseCode(), 200);
        EXPECT_EQ(request->error(), "");
        EXPECT_EQ(request->downloadHandler().text(), "hello");
        EXPECT_EQ(request->downloadHandler().data().size(), 8U);
        EXPECT_TRUE(request->GetResponseHeaders().empty());
        EXPECT_EQ(request->downloadProgress(), 1.0F);
    }
}

TEST_F(WebRequestLocalFileThreadedTest, UnreadableLocalFilesAreConnectionErrors) {
    const std::string streaming = Engine::Paths::streamingAssetsPath();
    struct Case {
        std::string url;
        std::string errorPart;
    };
    // In order: a missing file, a directory, a missing entry, an entry that climbs out with "..",
    // and an entry outside "assets/". The third error must show the path the entry was resolved
    // to, not just the URL.
    const Case cases[] = {
        {"file://" + streaming + "/voice/missing.txt", streaming + "/voice/missing.txt"},
        {"file://" + streaming + "/voice", streaming + "/voice"},
        {"jar:file:///x.apk!/assets/voice/missing.txt", streaming + "/voice/missing.txt"},
        {"jar:file:///x.apk!/assets/../secret", "leaves"},
        {"jar:file:///x.apk!/lib/native.so", "lib/native.so"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto request = Send(c.url);
        EXPECT_EQ(request->result(), Result::ConnectionError);
        // An unreadable file counts as no response at all, so the code stays 0 instead of
        // imitating a 404.
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
        EXPECT_TRUE(request->downloadHandler().data().empty());
    }
}

TEST_F(WebRequestLocalFileThreadedTest, LocalFileDownloadsToAFile) {
    const std::string target = root / "copy.txt";
    const auto request = WebRequest::GetToFile("jar:file:///x.apk!/assets/guids", target);
    request->SendWebRequest();
    ASSERT_TRUE(WaitUntilDone(*request, loop));
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(File::ReadAllText(target), "{}");
}

} // namespace
