/*
 * Checks how remote values reach the registered records, how those records are dumped as a
 * template, and how a manifest model becomes a manifest by a random draw. The fill tests share a
 * fixture: Fill parses up to two JSON texts, registers the fixture's records with the settings and
 * writes the values into them. The tests then read the same record objects and the captured log.
 * The draw test seeds the engine's generator itself, so its results can be repeated.
 */
#include "monetization/abtest/AbTest.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/json/JsonReader.h"
#include "tests/monetization/abtest/AbTestTestRecords.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace {

using AbTestTests::RewardValues;
using AbTestTests::TestControlMode;
using AbTestTests::TunedValues;
using Engine::Json::JsonReader;

// The records are shared with the settings by pointer, so what the manifest writes is seen
// directly through tuned and rewards. GoogleTest builds a new fixture for each test, which gives
// the records their defaults again.
class AbTestFillTest : public ::testing::Test {
protected:
    AbTestFillTest() { Engine::Debug::AddSink(log); }
    ~AbTestFillTest() override { Engine::Debug::RemoveSink(log); }

    // A null text leaves that part of the manifest a null JSON value, as if the server had sent
    // none. Call it once per test, because it also registers both records.
    void Fill(const char* config, const char* group) {
        AbTest::AbTestManifest manifest;
        manifest.RemoteConfigData = config != nullptr ? JsonReader::Parse(config) : Engine::Json::JsonValue();
        manifest.AbTestData = group != nullptr ? JsonReader::Parse(group) : Engine::Json::JsonValue();
        settings.AddTestData(tuned);
        settings.AddTestData(rewards);
        manifest.PopulateTestsData(settings.TestsData());
    }

    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
    AbTest::AbTestServiceSettings settings;
    std::shared_ptr<TunedValues> tuned = std::make_shared<TunedValues>();
    std::shared_ptr<RewardValues> rewards = std::make_shared<RewardValues>();
};

TEST_F(AbTestFillTest, GroupValuesWinOverTheConfigurationAndKeysMatchMembersWhateverTheirCase) {
    // The multiplier is in both texts, 1.5 and 2, and the group's 2 wins. LEVELREWARDTICKETS is in
    // the configuration alone and still reaches levelRewardTickets as 40; unknownKey matches no
    // member and is passed over.
    Fill(R"({"controlSensitivityMultiplier":1.5,"LEVELREWARDTICKETS":40,"unknownKey":3,"controlMode":"AutoRotate"})",
         R"({"controlSensitivityMultiplier":2,"bestPrizeOpenIndices":[7]})");
    EXPECT_FLOAT_EQ(tuned->controlSensitivityMultiplier, 2.0F);
    EXPECT_EQ(tuned->levelRewardTickets, 40);
    EXPECT_EQ(tuned->controlMode, TestControlMode::AutoRotate);
    EXPECT_EQ(tuned->bestPrizeOpenIndices, std::vector<int>{7});
    // Neither text names these two members, so they must still hold their defaults.
    EXPECT_EQ(tuned->levels, "a1s,a2aa");
    EXPECT_FALSE(tuned->isNeedShow9ChestInterstitialBefore);
}

TEST_F(AbTestFillTest, AnUnconvertibleValueIsSkippedWithALogLineAndTheOthersAreFilled) {
    // "many" is no number and "Sideways" names no control mode, so both members stay at their
    // defaults, while the valid boolean between them is still taken.
    Fill(R"({"levelRewardTickets":"many","isNeedShow9ChestInterstitialBefore":true,"controlMode":"Sideways"})",
         nullptr);
    EXPECT_EQ(tuned->levelRewardTickets, 35);
    EXPECT_TRUE(tuned->isNeedShow9ChestInterstitialBefore);
    EXPECT_EQ(tuned->controlMode, TestControlMode::InvisibleStick);
    const auto warnings = log->Messages(Engine::LogType::Warning);
    // An assertion, because the next lines index the list. The warnings come in the order of the
    // keys in the configuration.
    ASSERT_EQ(warnings.size(), 2U);
    EXPECT_NE(warnings[0].find("'levelRewardTickets'"), std::string::npos);
    EXPECT_NE(warnings[1].find("'controlMode'"), std::string::npos);
}

TEST_F(AbTestFillTest, ANestedRecordIsReplacedWholeNotMerged) {
    Fill(R"({"singleChestSettings":{"rewardedMain":[2]}})", nullptr);
    EXPECT_EQ(rewards->SingleChest().rewardedMain, std::vector<int>{2});
    // What the configuration leaves out takes the record type's defaults, not the old values.
    EXPECT_TRUE(rewards->SingleChest().rewardedLoop.empty());
}

TEST_F(AbTestFillTest, WithoutValuesEveryRecordKeepsItsDefaults) {
    Fill(nullptr, nullptr);
    EXPECT_FLOAT_EQ(tuned->controlSensitivityMultiplier, 1.0F);
    // This default belongs to the record. The nested type's own default is an empty list, which is
    // how the test above tells replacing from merging.
    EXPECT_EQ(rewards->SingleChest().rewardedLoop, (std::vector<int>{0, 2, 0, 1}));
}

// The configuration template holds every record's values in one document; dumping again replaces the file, so
// it stays one valid JSON document.
TEST_F(AbTestFillTest, TheConfigurationTemplateMergesTheRecordsAndADumpReplacesTheFile) {
    const TestSupport::TempDirectory folder;
    const std::string path = folder / AbTest::AbTestService::AbConfigTemplatePath;
    settings.AddTestData(tuned);
    settings.AddTestData(rewards);
    // Opens the file anew on each call and closes it on return, so the second dump does not meet
    // an open reader.
    const auto read = [&path] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    AbTest::AbTestService::DumpTestsData(path, settings.TestsData());
    const std::string first = read();
    // 41 has as many digits as the default 35, so a file that was really replaced keeps its
    // length. The size check at the end relies on this.
    tuned->levelRewardTickets = 41;
    AbTest::AbTestService::DumpTestsData(path, settings.TestsData());
    const Engine::Json::JsonValue document = JsonReader::Parse(read());
    ASSERT_TRUE(document.IsObject());
    std::set<std::string> keys;
    for (const auto& member : document.AsObject()) {
        keys.insert(member.name);
        if (member.name == "levelRewardTickets") {
            EXPECT_EQ(member.value.AsInt64(), 41);
        }
    }
    // Six keys come from the tuned record and singleChestSettings from the rewards record, all
    // side by side at the top level.
    EXPECT_EQ(keys, (std::set<std::string>{"controlSensitivityMultiplier", "levelRewardTickets",
                                           "isNeedShow9ChestInterstitialBefore", "controlMode", "bestPrizeOpenIndices",
                                           "levels", "singleChestSettings"}));
    EXPECT_EQ(read().size(), first.size());
}

TEST(AbTestManifestModelTest, GroupAndSamplingAreDrawnWithTheEngineGenerator) {
    const Engine::Json::JsonSerializer serializer = AbTest::AbTestServiceUtils::CreateDefaultJsonSerializer();
    // With both percentages at 100 a group is drawn and sampling is on whatever the seed, so the
    // seed decides nothing but which group it is.
    const auto always = serializer.Deserialize<AbTest::AbTestManifestModel>(
        R"({"config":{"Version":"7","Data":{"a":1}},"ab_test":{"percent":100,"data":{"g1":{"x":1},"g2":{"x":2}}},)"
        R"("sampling":{"percent":100,"blocklist":["level_start"]}})");
    std::set<std::string> groups;
    // The same seed must give the same group twice, and the twenty seeds together must reach both
    // groups. A draw that ignored the generator's state would fail one of the two checks.
    for (int seed = 0; seed < 20; ++seed) {
        Engine::Random::InitState(seed);
        const AbTest::AbTestManifest first = always.ToManifest();
        Engine::Random::InitState(seed);
        EXPECT_EQ(always.ToManifest().AbTestGroupName, first.AbTestGroupName);
        groups.insert(first.AbTestGroupName);
        EXPECT_EQ(first.IsEventSamplingEnabled, true);
        EXPECT_EQ(first.RemoteConfigAlias(), "7_default");
        std::vector<std::string> blocklist;
        EXPECT_TRUE(first.PopulateSamplingData(blocklist));
        EXPECT_EQ(blocklist, std::vector<std::string>{"level_start"});
    }
    EXPECT_EQ(groups, (std::set<std::string>{"g1", "g2"}));

    // At 0 percent no group is drawn: the name falls back to "hardcoded" and the group data is
    // null. Without a config part the alias is "hardcoded" too, where version 7 above gave
    // "7_default".
    const auto never = serializer.Deserialize<AbTest::AbTestManifestModel>(
        R"({"ab_test":{"percent":0,"data":{"g1":{}}},"sampling":{"percent":0}})");
    const AbTest::AbTestManifest manifest = never.ToManifest();
    EXPECT_EQ(manifest.AbTestGroupName, "hardcoded");
    EXPECT_TRUE(manifest.AbTestData.IsNull());
    EXPECT_EQ(manifest.IsEventSamplingEnabled, false);
    EXPECT_EQ(manifest.RemoteConfigAlias(), "hardcoded");
}

TEST(AbTestServiceUtilsTest, ProjectNamesKeepOnlyLettersDigitsUnderscoreAndDash) {
    // The space and the dot each become an underscore; the dash and the existing underscore stay.
    EXPECT_EQ(AbTest::AbTestServiceUtils::FormatProjectName("my game.v2-x_y"), "my_game_v2-x_y");
    EXPECT_TRUE(AbTest::AbTestServiceUtils::IsValidProjectName("Brindle-2"));
    EXPECT_FALSE(AbTest::AbTestServiceUtils::IsValidProjectName("a/b"));
}

} // namespace
