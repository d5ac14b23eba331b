/*
 * Checks the id-to-path map of GUIDMapper and the key lookup of BuildInfo, both read from files
 * under the content root. What was read is kept between calls, so the order in which a test writes
 * a file, looks something up or resets decides which contents it sees. Failures show up as empty
 * strings and log lines.
 */
#include "framework/data/assets/GUIDMapper.h"
#include "framework/data/assets/BuildInfo.h"
#include "tests/framework/data/ContentRootFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace DataTests {
namespace {

using GUIDMapperTest = ContentRootTest;

TEST_F(GUIDMapperTest, TheMapIsReadOnceBeforeTheFirstLookup) {
    Write("StreamingAssets/guids", R"({"0a1b": "Assets/Sounds/Resources/Music/theme.ogg", "ff": "Assets/x.png"})");
    // This holds only when no read from an earlier test is left over, since the parsed state
    // outlives a single call.
    EXPECT_FALSE(GUIDMapper::IsParsed());
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("0a1b"), "Assets/Sounds/Resources/Music/theme.ogg");
    EXPECT_TRUE(GUIDMapper::IsParsed());
    const std::vector<std::string> infos = Infos();
    ASSERT_EQ(infos.size(), 1U);
    EXPECT_EQ(infos[0].rfind("GUIDMapper.Parse by : ", 0), 0U) << infos[0];
    // The measured time differs from run to run, so only the text around it is compared. The 2 at
    // the end is the number of entries in the map.
    EXPECT_NE(infos[0].find(" milliseconds for 2"), std::string::npos) << infos[0];

    // A changed file is not read again, and the load hook does nothing once a read was made.
    Write("StreamingAssets/guids", R"({"0a1b": "Assets/changed.png"})");
    GUIDMapper::RuntimeInitialize();
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("0a1b"), "Assets/Sounds/Resources/Music/theme.ogg");
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("nope"), "");
    EXPECT_EQ(Infos().back(), "GUIDMapper.Log can't find path for Guid : nope");
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath(""), "");
}

TEST_F(GUIDMapperTest, AMissingFileIsReportedOnceAndNeverRetried) {
    GUIDMapper::RuntimeInitialize();
    // The load hook does the first read itself, so the error is there before any lookup.
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"GUIDMapper.Error can't find file : " + root / "StreamingAssets/guids"});
    Write("StreamingAssets/guids", R"({"a": "b"})");
    // The file exists by now, but the failed read counts as the one read, so the id stays unknown.
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("a"), "");
    EXPECT_EQ(Errors().size(), 1U);
}

TEST_F(GUIDMapperTest, TextThatIsNoMapLeavesItEmpty) {
    // This is valid JSON, but a list where an object of ids is needed. It is reported as a parse
    // error, and the lookup still returns an empty path.
    Write("StreamingAssets/guids", "[1, 2]");
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("a"), "");
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"GUIDMapper.Error can't parse file : " + root / "StreamingAssets/guids"});
}

using BuildInfoTest = ContentRootTest;

TEST_F(BuildInfoTest, FactsFromTheBuildFile) {
    EXPECT_TRUE(BuildInfo::BuildInfoDictionary().empty());
    EXPECT_EQ(BuildInfo::GetInfoByKey(BuildInfo::BuildNumberKey), "");

    // The lookups above ran without a file, so their empty result is dropped before the new file
    // is asked for.
    BuildInfo::Reset();
    Write("Resources/jenkins_build_info.json", R"({"BuildNumber": "41", "Branch": "main"})");
    EXPECT_EQ(BuildInfo::GetInfoByKey("BuildNumber"), "41");
    EXPECT_EQ(BuildInfo::GetInfoByKey("Branch"), "main");
    EXPECT_EQ(BuildInfo::GetInfoByKey("Missing"), "");
}

TEST_F(BuildInfoTest, TheShippedFilesAreReadable) {
    // The variable names the source tree; without it the working directory is taken, so the test
    // then has to be started from the folder that holds assets.
    const char* source = std::getenv("BRINDLE_SOURCE_DIR");
    Engine::Paths::SetContentRoot(std::string(source != nullptr ? source : ".") + "/assets");
    EXPECT_FALSE(BuildInfo::GetInfoByKey(BuildInfo::BuildNumberKey).empty());
    GUIDMapper::Parse();
    EXPECT_TRUE(Errors().empty());
}

} // namespace
} // namespace DataTests
