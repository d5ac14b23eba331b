/*
 * Checks how the Play Games records are read from the plug-in's JSON and how their derived values
 * come out. The parser fills a record or a vector of records by key, and the records then compute
 * dates from millisecond timestamps and print themselves. The remaining tests cover the mapping
 * from a time scope to the plug-in's time span, the defaults of a leaderboard configuration, and
 * the settings singleton when its asset is absent.
 */
#include "bridge/gpgs/LeaderboardConfiguration.h"
#include "bridge/gpgs/QxGPGSSettings.h"
#include "bridge/gpgs/QxNativeAchievement.h"
#include "bridge/gpgs/QxNativeScore.h"
#include "bridge/gpgs/QxNativeUserProfile.h"
#include "framework/data/vantry/JSONParser.h"
#include "tests/framework/runtime/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Vantry::JSONParser;

class GpgsRecordsTest : public Framework::Testing::FrameworkTest {
protected:
    // The settings object is a singleton, so it is dropped after each test; one kept from an
    // earlier test could spare a later one the warning it expects.
    void TearDown() override {
        QxGPGSSettings::ResetInstance();
        FrameworkTest::TearDown();
    }
};

// An array of achievements in the plug-in's shape: every key by its exact name, enumerations by integer, a
// missing key at its default.
TEST_F(GpgsRecordsTest, AchievementsReadByKeyWithEnumerationsAsIntegers) {
    const auto achievements = JSONParser::Parse<std::vector<QxNativeAchievement>>(
        R"([{"id":"a1","name":"First","description":"Grind once","xpValue":5000000000,"state":2,"type":1,)"
        R"("lastUpdatedTimestamp":1500,"currentSteps":3,"totalSteps":4,"revealedImageUri":"r","unlockedImageUri":"u"},)"
        R"({"id":"a2","lastUpdatedTimestamp":0,"unknown":[1,2]}])");
    ASSERT_TRUE(achievements.has_value());
    ASSERT_EQ(achievements->size(), 2U);
    const QxNativeAchievement& first = (*achievements)[0];
    // Five billion does not fit into 32 bits, so this fails if the field or the parser narrows the
    // number.
    EXPECT_EQ(first.xpValue, 5000000000LL);
    EXPECT_EQ(first.state, QxAchievementState::Hidden);
    EXPECT_EQ(first.type, QxAchievementType::Incremental);
    // 1500 ms after the Unix epoch is 1 second and 500 milliseconds, in UTC.
    EXPECT_EQ(first.LastReportedDate(), Runtime::DateTime(1970, 1, 1, 0, 0, 1, 500, Runtime::DateTimeKind::Utc));
    EXPECT_EQ(first.ToString(), "[QxNativeAchievement] id=a1, name=First, desc=Grind once, xpValue=5000000000, "
                                "state=Hidden, type=Incremental, lastUpdatedTimestamp=1500, steps=3/4, "
                                "revealedImageUri=r, unlockedImageUri=u");
    // This record has only an id, a timestamp and an unknown key. The unknown array is skipped
    // whole, the absent name is empty and the absent state reads as Unlocked.
    const QxNativeAchievement& second = (*achievements)[1];
    EXPECT_EQ(second.name, "");
    EXPECT_EQ(second.state, QxAchievementState::Unlocked);
    EXPECT_EQ(second.LastReportedDate(), Runtime::DateTime::UnixEpoch);
    EXPECT_EQ(second.LastReportedDate().Kind(), Runtime::DateTimeKind::Utc);
    // A timestamp no date can hold is an error of the date, not a wrapped number.
    QxNativeAchievement far;
    // INT64_MAX milliseconds is about 292 million years. Storing it is allowed; the error comes
    // only when the date is asked for.
    far.lastUpdatedTimestamp = INT64_MAX;
    EXPECT_THROW((void)far.LastReportedDate(), Runtime::ArgumentOutOfRangeError);
}

// Scores come as a single object (the current player's) or as an array; a score without "rank" has rank 0.
TEST_F(GpgsRecordsTest, ScoresReadAsAnObjectOrAnArray) {
    const auto single = JSONParser::Parse<QxNativeScore>(
        R"({"score":42,"timestampMillis":86400000,"displayScore":"42 pts","playerId":"p1"})");
    ASSERT_TRUE(single.has_value());
    EXPECT_EQ(single->rank, 0);
    // 86400000 is 24 * 60 * 60 * 1000, exactly one day after the epoch.
    EXPECT_EQ(single->Date(), Runtime::DateTime(1970, 1, 2, Runtime::DateTimeKind::Utc));
    EXPECT_EQ(single->ToString(),
              "[QxNativeScore] score = 42, timestampMillis = 86400000, displayScore = 42 pts, playerId = p1, rank = 0");

    const auto list = JSONParser::Parse<std::vector<QxNativeScore>>(R"([{"score":9,"rank":1},{"score":7,"rank":2}])");
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2U);
    EXPECT_EQ((*list)[1].score, 7);
    EXPECT_EQ((*list)[1].rank, 2);
    // An object is no list, and a list is no object.
    EXPECT_FALSE((JSONParser::Parse<std::vector<QxNativeScore>>(R"({"score":1})", nullptr).has_value()));
    // A parse failure is returned as an empty optional, not thrown. The second argument may be a
    // string for the reason or null, as in the check above.
    std::string failure;
    EXPECT_FALSE(JSONParser::Parse<QxNativeScore>("[{\"score\":1}]", &failure).has_value());
}

TEST_F(GpgsRecordsTest, TheProfileKeepsBothNames) {
    const auto profile = JSONParser::Parse<QxNativeUserProfile>(
        R"({"id":"g1","name":"real","displayName":"Shown","title":"Rookie","iconImageUri":"i","hiResImageUri":"h"})");
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->name, "real");
    EXPECT_EQ(profile->displayName, "Shown");
    // The printed labels differ from the JSON keys: "iconImageUri" is read but "iconImageUrl" is
    // printed. Texts compared with this output must use the printed form.
    EXPECT_EQ(profile->ToString(), "[QxNativeUserProfile] id = g1, name = real, displayName = Shown, title = Rookie, "
                                   "iconImageUrl = i, hiResImageUrl = h");
}

TEST_F(GpgsRecordsTest, TimeScopesMapToThePluginsTimeSpansByValue) {
    using SocialPlatforms::TimeScope;
    // The scopes are plain integers so that values outside the enumeration can be cast in: 5 and
    // -1 both fall back to AllTime.
    const std::vector<std::pair<int, QxLeaderboardTimeSpan>> cases = {{0, QxLeaderboardTimeSpan::Daily},
                                                                      {1, QxLeaderboardTimeSpan::Weekly},
                                                                      {2, QxLeaderboardTimeSpan::AllTime},
                                                                      {5, QxLeaderboardTimeSpan::AllTime},
                                                                      {-1, QxLeaderboardTimeSpan::AllTime}};
    for (const auto& [scope, span] : cases) {
        EXPECT_EQ(LeaderboardConfiguration::ToTimeSpan(static_cast<TimeScope>(scope)), span) << scope;
    }
    // These defaults are what a score load by id alone sends to the plug-in.
    const LeaderboardConfiguration defaults;
    EXPECT_EQ(defaults.leaderboardType, QxLeaderboardType::CurrentPlayer);
    EXPECT_EQ(defaults.timeScope, TimeScope::AllTime);
    EXPECT_EQ(defaults.rowCount, 25);
}

// Without a settings asset the ids are empty (after the settings' one warning) and the dependency lines stand.
TEST_F(GpgsRecordsTest, MissingSettingsGiveEmptyIds) {
    EXPECT_EQ(QxGPGSSettings::AppId(), "");
    EXPECT_EQ(QxGPGSSettings::WebClientId(), "");
    // Two ids were read but only one warning was logged, so the default instance made by the first
    // access is kept for the second.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"No instance of QxGPGSSettings found, using default values"}));
    const std::vector<std::string> lines = QxGPGSSettings::DependenciesGradleElements();
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[1], "implementation 'com.google.android.gms:play-services-games:17.0.0'");
}

} // namespace
