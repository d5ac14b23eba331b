/*
 * Checks how ResolveLocalUrl sorts URLs into three outcomes: a local file with its path, a local
 * form refused with an error text, or no value for anything else. Package entries under assets/
 * map to StreamingAssets below the content root, which the fixture points at a temporary
 * directory.
 */
#include "engine/net/detail/LocalUrl.h"

#include "engine/files/Paths.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Net::Detail::ResolveLocalUrl;

class LocalUrlTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Paths::SetContentRoot(root.Path()); }
    // The content root is global, so it has to be reset before later tests run.
    void TearDown() override { Engine::Paths::Reset(); }

    TestSupport::TempDirectory root;
};

TEST_F(LocalUrlTest, LocalFormsNameTheirFile) {
    const std::string streaming = root.Path() + "/StreamingAssets";
    struct Case {
        std::string url;
        std::string path;
    };
    // The scheme matches in any letter case, and %20 stays as written. With "!/", the package's
    // own path is dropped and the entry is looked up below the content root. Dots inside a name
    // such as "x..y" are no parent step.
    const Case cases[] = {
        {"file:///abs/dir/a b.png", "/abs/dir/a b.png"},
        {"FILE:///abs/x%20y", "/abs/x%20y"},
        {"jar:file:///abs/StreamingAssets/voice/a.caf", "/abs/StreamingAssets/voice/a.caf"},
        {"jar:file:///data/app/game.apk!/assets/voice/a.caf", streaming + "/voice/a.caf"},
        {"Jar:File://" + root.Path() + "!/assets/guids", streaming + "/guids"},
        {"jar:file:///p.apk!/assets/x..y/..z", streaming + "/x..y/..z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto local = ResolveLocalUrl(c.url);
        ASSERT_TRUE(local.has_value());
        EXPECT_EQ(local->error, "");
        EXPECT_EQ(local->path, c.path);
    }
}

TEST_F(LocalUrlTest, RefusedFormsSayWhy) {
    struct Case {
        const char* url;
        const char* error;
    };
    // A ".." segment is refused even where the path would end inside assets, as in "assets/a/..".
    const Case cases[] = {
        {"file://", "The URL names no file."},
        {"jar:file://", "The URL names no file."},
        {"jar:http://host/a.apk!/assets/x", "Unsupported protocol"},
        {"jar:file:///a.apk!/lib/x.so", "The package holds no file 'lib/x.so'."},
        {"jar:file:///a.apk!/assets/", "The package holds no file 'assets/'."},
        {"jar:file:///a.apk!/assets/../x", "The package entry 'assets/../x' leaves the package's assets."},
        {"jar:file:///a.apk!/assets/a/../../x", "The package entry 'assets/a/../../x' leaves the package's assets."},
        {"jar:file:///a.apk!/assets/a/..", "The package entry 'assets/a/..' leaves the package's assets."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto local = ResolveLocalUrl(c.url);
        ASSERT_TRUE(local.has_value());
        EXPECT_EQ(local->error, c.error);
        EXPECT_EQ(local->path, "");
    }
}

TEST_F(LocalUrlTest, NetworkUrlsAreNotLocal) {
    for (const char* url : {"http://host/file://x", "https://host/jar:file://x", "", "/relative", "files://x"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(ResolveLocalUrl(url).has_value());
    }
}

} // namespace
