/*
 * Tests the Play Games social platform across the thread boundary: a request goes to the Java
 * plug-in with a proxy as its last argument, and the answer comes back through that proxy on a
 * Java thread. Some tests sign in and let the plug-in answer from the shared account, waiting for
 * it to become idle. Others silence it, look at the recorded arguments and answer the proxy
 * themselves with chosen JSON. No frame is run anywhere, so the callbacks are expected to have run
 * on the answering thread, and results are gathered under a lock.
 */
#include "bridge/gpgs/QxAchievementGPGS.h"
#include "bridge/gpgs/QxLeaderboardGPGS.h"
#include "bridge/gpgs/QxLocalUserGPGS.h"
#include "bridge/gpgs/QxScoreGPGS.h"
#include "bridge/gpgs/QxSocialGPGS.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/tarnkit/GpgsAccount.h"
#include "platform/java/tarnkit/QxLocalUserGPGSPlugin.h"
#include "platform/java/tarnkit/QxSocialGPGSPlugin.h"
#include "tests/bridge/BridgeFixture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Platform::Java::JavaProxyRef;
using Platform::Java::JavaValue;
using Platform::Java::Tarnkit::GpgsAccount;
using Platform::Java::Tarnkit::QxSocialGPGSPlugin;
using SocialPlatforms::IScore;
using SocialPlatforms::ISocialPlatform;

// The results a callback was given.
template <class T> struct Results {
    // Needed because callbacks add values on the plug-in's thread while the test takes them on its
    // own.
    std::mutex mutex;
    std::vector<T> values;

    void Add(T value) {
        const std::lock_guard lock(mutex);
        values.push_back(std::move(value));
    }
    std::vector<T> Take() {
        const std::lock_guard lock(mutex);
        // Taking also empties the list, so each check sees only what has arrived since the
        // previous one, and an empty result proves that no callback ran in between.
        return std::exchange(values, {});
    }
};

class QxLeaderboardGPGSThreadedTest : public Bridge::Testing::BridgeTest {
protected:
    std::shared_ptr<QxSocialGPGSPlugin> plugin() const { return Plugin<QxSocialGPGSPlugin>(); }
    std::shared_ptr<QxSocialGPGS> platform() const { return QxSocialGPGS::Instance(); }

    // The arguments of the n-th call of the method.
    std::vector<JavaValue> Call(const char* method, std::size_t n = 0) const {
        const auto calls = plugin()->CallsOf(method);
        // The fatal ASSERT macros need a void function, so a missing call is recorded as a failure
        // and an empty list is returned, which AnswerWith checks for.
        EXPECT_GT(calls.size(), n) << method;
        return calls.size() > n ? calls[n].arguments : std::vector<JavaValue>{};
    }
    // Answers the proxy in the last argument of the n-th call with `text`, as the plug-in would, on a Java thread.
    void AnswerWith(const char* method, std::size_t n, const JavaValue& text) {
        const std::vector<JavaValue> arguments = Call(method, n);
        ASSERT_FALSE(arguments.empty());
        const JavaProxyRef proxy = std::get<JavaProxyRef>(arguments.back());
        // The lambda borrows this function's locals, so it has to finish before the function
        // returns. The tests rely on that too, reading their results straight afterwards.
        OnPluginThread([&] { proxy->CallFromJava("OnCallback", {text}); });
    }
    Runtime::Delegate<void(bool)> Record(Results<bool>& results) {
        // The recorder keeps a reference, so the Results object must outlive every answer still to
        // come.
        return Runtime::Delegate<void(bool)>([&results](bool value) { results.Add(value); });
    }
    // Tests that want real answers from the account call this first. The sign-in itself is
    // answered asynchronously, hence the wait; those that answer the proxy by hand do without it.
    void SignIn() {
        QxLocalUserGPGS::Instance()->Authenticate(SocialPlatforms::ILocalUser::AuthenticateCallback());
        ASSERT_TRUE(Plugin<Platform::Java::Tarnkit::QxLocalUserGPGSPlugin>()->WaitIdle());
    }
};

TEST_F(QxLeaderboardGPGSThreadedTest, AchievementsTakeTheirRecordsValues) {
    QxNativeAchievement record;
    record.id = "steps";
    record.name = "Grind on";
    record.description = "Grind four times";
    // The value is 2^32 + 5, which does not fit into the int of points(): only the low 32 bits, 5,
    // are expected there.
    record.xpValue = (std::int64_t{1} << 32) + 5;
    record.type = QxAchievementType::Incremental;
    record.state = QxAchievementState::Revealed;
    record.currentSteps = 3;
    record.totalSteps = 4;
    const QxAchievementGPGS incremental(record);
    // 3 of 4 steps is 75 percent.
    EXPECT_DOUBLE_EQ(incremental.percentCompleted(), 75.0);
    EXPECT_EQ(incremental.points(), 5);
    EXPECT_EQ(incremental.title(), "Grind on");
    EXPECT_EQ(incremental.unachievedDescription(), incremental.achievedDescription());
    EXPECT_EQ(incremental.image(), nullptr);
    EXPECT_FALSE(incremental.completed());
    EXPECT_FALSE(incremental.hidden());

    struct Case {
        QxAchievementType type;
        QxAchievementState state;
        int current;
        int total;
        double percent;
    };
    // Steps count only for the incremental type: a total of 0 gives 0 without dividing, and 5 of 4
    // gives 125 because nothing is capped. For the other type only the state counts, so Unlocked
    // is 100 even at 0/0 and Revealed is 0 even at 9/9.
    for (const Case& c : {Case{QxAchievementType::Incremental, QxAchievementState::Hidden, 3, 0, 0.0},
                          Case{QxAchievementType::Incremental, QxAchievementState::Unlocked, 5, 4, 125.0},
                          Case{QxAchievementType::Standart, QxAchievementState::Unlocked, 0, 0, 100.0},
                          Case{QxAchievementType::Standart, QxAchievementState::Revealed, 9, 9, 0.0}}) {
        record.type = c.type;
        record.state = c.state;
        record.currentSteps = c.current;
        record.totalSteps = c.total;
        EXPECT_DOUBLE_EQ(QxAchievementGPGS(record).percentCompleted(), c.percent) << c.current << "/" << c.total;
    }
    // A timestamp no date can hold does not lose the achievement.
    record.lastUpdatedTimestamp = INT64_MIN;
    // The record's own LastReportedDate throws for a value out of range; the achievement built
    // from it falls back to MinValue instead.
    EXPECT_EQ(QxAchievementGPGS(record).lastReportedDate(), Runtime::DateTime::MinValue);
}

// Only 100 percent unlocks; anything else answers false at once and sends nothing; incremental ones cannot be
// reported.
TEST_F(QxLeaderboardGPGSThreadedTest, ReportingProgressUnlocksOnlyAtOneHundred) {
    Results<bool> results;
    // There is neither a sign-in nor a wait here: the false must have arrived before
    // ReportProgress returns.
    platform()->ReportProgress("first", 99.9, Record(results));
    EXPECT_EQ(results.Take(), std::vector<bool>{false});
    EXPECT_TRUE(plugin()->CallsOf("QxSocialGPGSUnlockAchievement").empty());

    SignIn();
    // The cast to the concrete class is needed for the type field that is changed further down.
    const auto achievement = std::static_pointer_cast<QxAchievementGPGS>(platform()->CreateAchievement());
    achievement->setId("first");
    achievement->setPercentCompleted(100.0);
    achievement->ReportProgress(Record(results));
    ASSERT_TRUE(plugin()->WaitIdle());
    EXPECT_EQ(results.Take(), std::vector<bool>{true});
    EXPECT_EQ(Call("QxSocialGPGSUnlockAchievement")[0], JavaValue(std::string("first")));
    // For an incremental achievement the call throws instead of answering false, although the
    // percentage is still 100.
    achievement->type = QxAchievementType::Incremental;
    EXPECT_THROW(achievement->ReportProgress(Record(results)), Runtime::NotImplementedError);
}

// The answer of the achievements load: a list of records, or an absent array for anything else.
TEST_F(QxLeaderboardGPGSThreadedTest, AchievementLoadsReadAListOrNothing) {
    using Array = ISocialPlatform::Array<SocialPlatforms::IAchievement>;
    Results<Array> results;
    const ISocialPlatform::AchievementsCallback record([&results](Array answer) { results.Add(std::move(answer)); });
    platform()->LoadAchievements(ISocialPlatform::AchievementsCallback());
    EXPECT_TRUE(plugin()->CallsOf("QxSocialGPGSLoadAchievements").empty()) << "nothing is sent without a callback";

    SignIn();
    // Unlocks directly in the account that the plug-in answers from, so the load finds exactly one
    // achievement.
    GpgsAccount::Shared().Unlock("first");
    platform()->LoadAchievements(record);
    ASSERT_TRUE(plugin()->WaitIdle());
    std::vector<Array> answers = results.Take();
    ASSERT_EQ(answers.size(), 1U);
    ASSERT_TRUE(answers[0].has_value());
    ASSERT_EQ(answers[0]->size(), 1U);
    EXPECT_EQ((*answers[0])[0]->id(), "first");
    EXPECT_TRUE((*answers[0])[0]->completed());

    // From here the plug-in records calls but does not answer them, which leaves the proxies to
    // the test. The next load is call 1, because the one above was call 0.
    plugin()->SetSilent(true);
    platform()->LoadAchievements(record);
    // A null, an empty text, an object in place of a list and a cut-off text are sent to the same
    // proxy. Each one still runs the callback, with an absent array, so the caller is told about
    // the failure.
    for (const JavaValue& text : {JavaValue(), JavaValue(std::string()), JavaValue(std::string("{\"id\":\"x\"}")),
                                  JavaValue(std::string("[{\"id\":"))}) {
        AnswerWith("QxSocialGPGSLoadAchievements", 1, text);
    }
    answers = results.Take();
    ASSERT_EQ(answers.size(), 4U);
    for (const Array& answer : answers) {
        EXPECT_FALSE(answer.has_value());
    }
    // Descriptions come from the same load.
    Results<std::size_t> described;
    platform()->LoadAchievementDescriptions(ISocialPlatform::AchievementDescriptionsCallback(
        [&described](const ISocialPlatform::Array<SocialPlatforms::IAchievementDescription>& answer) {
            // An absent answer is recorded as 99 so that it cannot be mistaken for an empty list.
            described.Add(answer.has_value() ? answer->size() : 99);
        }));
    // Index 2 is the third use of the same plug-in method. The second record has no name and is
    // counted all the same.
    AnswerWith("QxSocialGPGSLoadAchievements", 2, std::string(R"([{"id":"a","name":"A"},{"id":"b"}])"));
    EXPECT_EQ(described.Take(), std::vector<std::size_t>{2});
}

// The platform's score load: the plug-in's arguments, and the answer read as an object for the current player and
// as a list for the other types.
TEST_F(QxLeaderboardGPGSThreadedTest, ScoreLoadsReadAnObjectOrAList) {
    using Array = ISocialPlatform::Array<IScore>;
    Results<Array> results;
    const ISocialPlatform::ScoresCallback record([&results](Array answer) { results.Add(std::move(answer)); });
    plugin()->SetSilent(true);
    // The plug-in receives the id, the leaderboard type, the time span and the row count, with the
    // proxy last.
    platform()->LoadScores("best", QxLeaderboardType::Top, static_cast<SocialPlatforms::TimeScope>(5), 10, record);
    EXPECT_EQ(Call("QxSocialGPGSLoadScores")[0], JavaValue(std::string("best")));
    EXPECT_EQ(Call("QxSocialGPGSLoadScores")[1], JavaValue(std::int32_t{2}));
    EXPECT_EQ(Call("QxSocialGPGSLoadScores")[2], JavaValue(std::int32_t{2})) << "time scope 5 is all time";
    EXPECT_EQ(Call("QxSocialGPGSLoadScores")[3], JavaValue(std::int32_t{10}));
    platform()->LoadScores("best", record); // the configuration's type, scope and rows
    const std::vector<JavaValue> configured = Call("QxSocialGPGSLoadScores", 1);
    // Skips the id and compares the next three arguments: type 0 for the current player, span 2
    // for all time and 25 rows.
    EXPECT_EQ(std::vector<JavaValue>(configured.begin() + 1, configured.begin() + 4),
              (std::vector<JavaValue>{std::int32_t{0}, std::int32_t{2}, std::int32_t{25}}));

    // The call index decides which shape is expected: call 0 asked for Top and wants a list, call
    // 1 asked for the current player and wants an object. A null or empty text gives an absent
    // array, while text of the wrong shape or no JSON at all gives a present but empty one.
    struct Case {
        std::size_t call;
        JavaValue text;
        std::optional<std::size_t> count;
    };
    const std::vector<Case> cases = {
        {0, JavaValue(), std::nullopt},
        {0, std::string(), std::nullopt},
        {0, std::string(R"([{"score":3,"rank":1},{"score":2,"rank":2}])"), 2},
        {0, std::string(R"({"score":3})"), 0},
        {1, std::string(R"({"score":3,"playerId":"me","rank":4294967298})"), 1},
        {1, std::string(R"([{"score":3}])"), 0},
        {1, std::string("garbage"), 0},
    };
    for (const Case& c : cases) {
        AnswerWith("QxSocialGPGSLoadScores", c.call, c.text);
        std::vector<Array> answers = results.Take();
        ASSERT_EQ(answers.size(), 1U);
        // Asserted before the size is read, since an absent array has none.
        ASSERT_EQ(answers[0].has_value(), c.count.has_value()) << c.call;
        if (c.count.has_value()) {
            ASSERT_EQ(answers[0]->size(), *c.count) << c.call;
            for (const auto& score : *answers[0]) {
                EXPECT_EQ(score->leaderboardID(), "best");
            }
        }
    }
    // 4294967298 is 2^32 + 2, so a rank of 2 is left.
    AnswerWith("QxSocialGPGSLoadScores", 1, std::string(R"({"score":3,"playerId":"me","rank":4294967298})"));
    const std::vector<Array> answers = results.Take();
    EXPECT_EQ((*answers[0])[0]->rank(), 2) << "the rank's low 32 bits";
    EXPECT_EQ((*answers[0])[0]->userID(), "me");
}

// A Top leaderboard loads twice: its scores, then the local player's (as the current player, row count -1).
TEST_F(QxLeaderboardGPGSThreadedTest, ATopLeaderboardLoadsItsScoresThenThePlayersScore) {
    plugin()->SetSilent(true);
    auto board = std::make_shared<QxLeaderboardGPGS>(QxLeaderboardType::Top, SocialPlatforms::TimeScope::Week);
    board->setId("best");
    Results<bool> results;
    board->LoadScores(Record(results));
    EXPECT_TRUE(board->loading());
    EXPECT_TRUE(platform()->GetLoading(board));
    EXPECT_EQ(Call("QxSocialGPGSLoadScores")[3], JavaValue(std::int32_t{25}));
    AnswerWith("QxSocialGPGSLoadScores", 0, std::string(R"([{"score":9},{"score":7},{"score":5}])"));
    // The first answer alone does not complete the load. Handling it has already sent the second
    // request, so the callback is still waiting and the board still counts as loading.
    EXPECT_TRUE(results.Take().empty());
    EXPECT_TRUE(board->loading());
    const std::vector<JavaValue> second = Call("QxSocialGPGSLoadScores", 1);
    // The second request keeps the id and the weekly scope (1) but changes the type to 0, the
    // current player.
    EXPECT_EQ(std::vector<JavaValue>(second.begin(), second.begin() + 4),
              (std::vector<JavaValue>{std::string("best"), std::int32_t{0}, std::int32_t{1}, std::int32_t{-1}}));
    // An empty answer to the second request makes the whole load report false, yet the three
    // scores from the first answer stay on the board.
    AnswerWith("QxSocialGPGSLoadScores", 1, std::string());
    EXPECT_EQ(results.Take(), std::vector<bool>{false});
    EXPECT_FALSE(board->loading());
    EXPECT_EQ(board->scores().size(), 3U);
    EXPECT_EQ(board->localUserScore(), nullptr);

    // Again, with the player's score this time; then a load whose answer is an empty list keeps the scores.
    platform()->LoadScores(std::static_pointer_cast<SocialPlatforms::ILeaderboard>(board), Record(results));
    // The new answer replaces the list and is not added to it: three scores become one.
    AnswerWith("QxSocialGPGSLoadScores", 2, std::string(R"([{"score":8}])"));
    AnswerWith("QxSocialGPGSLoadScores", 3, std::string(R"({"score":6,"playerId":"me"})"));
    EXPECT_EQ(results.Take(), std::vector<bool>{true});
    ASSERT_EQ(board->scores().size(), 1U);
    ASSERT_NE(board->localUserScore(), nullptr);
    EXPECT_EQ(board->localUserScore()->value(), 6);

    board->LoadScores(Record(results));
    // An empty list ends the load at the first step. The calls add up to 2 + 2 + 1 = 5.
    AnswerWith("QxSocialGPGSLoadScores", 4, std::string("[]"));
    EXPECT_EQ(results.Take(), std::vector<bool>{false});
    EXPECT_FALSE(board->loading());
    EXPECT_EQ(board->scores().size(), 1U) << "an empty answer is a failed load";
    EXPECT_EQ(plugin()->CallsOf("QxSocialGPGSLoadScores").size(), 5U) << "no second load after a failed first";
    EXPECT_THROW((void)board->range(), Runtime::NotImplementedError);
    EXPECT_THROW(board->SetUserFilter({}), Runtime::NotImplementedError);
}

// A current-player leaderboard loads once, through the stand-in: the submitted best score comes back.
TEST_F(QxLeaderboardGPGSThreadedTest, ACurrentPlayerLeaderboardLoadsOnceThroughTheStandIn) {
    SignIn();
    Results<bool> results;
    // Scores of 40 and then 35 are both accepted, but the account keeps the better one, so the
    // load below returns 40.
    platform()->ReportScore(40, "best", Record(results));
    QxScoreGPGS score;
    score.setLeaderboardID("best");
    score.setValue(35);
    score.ReportScore(Record(results));
    ASSERT_TRUE(plugin()->WaitIdle());
    EXPECT_EQ(results.Take(), (std::vector<bool>{true, true}));
    EXPECT_EQ(Call("QxSocialGPGSSubmitScore", 1)[0], JavaValue(std::int64_t{35}));

    const auto board = std::static_pointer_cast<QxLeaderboardGPGS>(platform()->CreateLeaderboard());
    EXPECT_EQ(board->LeaderboardType(), QxLeaderboardType::CurrentPlayer);
    EXPECT_EQ(board->title(), "Default");
    board->setId("best");
    board->LoadScores(Record(results));
    ASSERT_TRUE(plugin()->WaitIdle());
    EXPECT_EQ(results.Take(), std::vector<bool>{true});
    // For this type the first answer is already the player's own score, so no second request
    // follows. It is stored in scores(), and localUserScore() stays null.
    EXPECT_EQ(plugin()->CallsOf("QxSocialGPGSLoadScores").size(), 1U);
    ASSERT_EQ(board->scores().size(), 1U);
    EXPECT_EQ(board->scores()[0]->value(), 40);
    EXPECT_EQ(board->localUserScore(), nullptr);

    // A leaderboard the player has no score on: the stand-in answers nothing, the load fails.
    board->setId("other");
    board->LoadScores(Record(results));
    ASSERT_TRUE(plugin()->WaitIdle());
    EXPECT_EQ(results.Take(), std::vector<bool>{false});
    // The failed load leaves the old list alone: the 40 still comes from "best" although the
    // board's id is now "other".
    EXPECT_EQ(board->scores()[0]->value(), 40);
}

} // namespace
