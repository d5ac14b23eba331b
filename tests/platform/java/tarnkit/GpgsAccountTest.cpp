/*
 * Checks that the shared game-services account keeps its state in a file of the data folder and
 * copes with a file it cannot use. The tests open a folder scope first and then drive the one
 * GpgsAccount::Shared() object, with Reset making it forget its memory and read the file again.
 * The first test lets the account write that file itself; the other three write it by hand before
 * Reset, then check the resulting state and the captured log.
 */
#include "platform/java/tarnkit/GpgsAccount.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/files/File.h"
#include "tests/platform/java/DataFolderScope.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Java::Tarnkit::GpgsAccount;

// A restart of the process is a fresh account reading the same data folder (Reset forgets the memory).
TEST(GpgsAccountTest, ThePlayerScoresAchievementsAndProgressSurviveARestart) {
    // The scope has to be in place before the account is touched: the first expectation needs a
    // signed-out account, and no Reset comes before it.
    const PlatformTests::DataFolderScope data;
    GpgsAccount& account = GpgsAccount::Shared();
    EXPECT_FALSE(account.SubmitScore(10, "best")) << "signed out";
    ASSERT_TRUE(account.SignIn());
    account.Grant(1);
    EXPECT_TRUE(account.SubmitScore(40, "best"));
    // The result tells only that the score was accepted. With 40 and then 30 submitted, the 40
    // read back after the restart shows that the lower score did not replace the higher.
    EXPECT_TRUE(account.SubmitScore(30, "best")) << "taken, but not the best";
    EXPECT_TRUE(account.Unlock("first_grind"));
    account.SaveProgress(R"({"level":7})");

    account.Reset();
    // No SignIn follows the Reset, so being signed in is itself part of what the file stores.
    EXPECT_TRUE(account.SignedIn());
    EXPECT_TRUE(account.HasPermission(1));
    EXPECT_FALSE(account.HasPermission(2));
    EXPECT_EQ(nlohmann::json::parse(account.ScoresJson("best", 0, 25)).at("score"), 40);
    // The same board asked with 2 instead of 0 gives a JSON value with one element, as one player
    // has a score there.
    EXPECT_EQ(nlohmann::json::parse(account.ScoresJson("best", 2, 25)).size(), 1U);
    EXPECT_EQ(account.ScoresJson("other", 0, 25), "") << "no score of the current player";
    EXPECT_EQ(nlohmann::json::parse(account.AchievementsJson())[0].at("id"), "first_grind");
    EXPECT_EQ(account.Progress(), R"({"level":7})");

    // Deleting and signing out are stored changes too, so the next Reset finds neither. The
    // unlocked achievement outlives the sign-out and is listed without a signed-in player.
    account.DeleteProgress();
    account.SignOut();
    account.Reset();
    EXPECT_FALSE(account.SignedIn());
    EXPECT_EQ(account.Progress(), std::nullopt);
    EXPECT_EQ(nlohmann::json::parse(account.AchievementsJson()).size(), 1U);
}

// A damaged account file is kept aside, with a warning, and the account starts empty and usable.
TEST(GpgsAccountTest, ADamagedFileIsMovedAside) {
    const PlatformTests::DataFolderScope data;
    auto log = std::make_shared<Engine::CaptureLogSink>();
    const Engine::ScopedLogSink scope(log);
    // Three kinds of damage: text cut off inside a literal, an object that has only one of its
    // fields, and a root that is an array. The last two are valid JSON, so parsing alone does not
    // make a file acceptable, and nothing is taken from the second although it says signed in.
    for (const char* damaged : {"{\"signedIn\": tru", R"({"signedIn": true})", R"([1, 2])"}) {
        Engine::File::WriteAllText(data / GpgsAccount::FileName, damaged);
        GpgsAccount& account = GpgsAccount::Shared();
        // The previous round ended signed in, so the account must forget that before it meets the
        // new text.
        account.Reset();
        EXPECT_FALSE(account.SignedIn()) << damaged;
        // The folder is the same in all rounds, so from the second round on the move has to
        // replace an older damaged copy.
        EXPECT_EQ(Engine::File::ReadAllText(data / (std::string(GpgsAccount::FileName) + ".damaged")), damaged);
        EXPECT_FALSE(Engine::File::Exists(data / GpgsAccount::FileName));
        ASSERT_TRUE(account.SignIn());
        EXPECT_TRUE(Engine::File::Exists(data / GpgsAccount::FileName));
    }
    // One warning for each of the three texts; signing in afterwards adds none.
    EXPECT_EQ(log->Messages(Engine::LogType::Warning).size(), 3U);
}

// A number out of its field's range is that field's error: logged and ignored, never wrapped or converted with
// undefined behaviour, and the rest of the account is kept where it was.
TEST(GpgsAccountTest, NumbersOutOfTheirFieldsRangeAreLoggedAndIgnored) {
    const PlatformTests::DataFolderScope data;
    auto log = std::make_shared<Engine::CaptureLogSink>();
    const Engine::ScopedLogSink scope(log);
    // The bad values sit beside good ones to show that only they are dropped: 4294967297 is 2^32 +
    // 1, 2.5 is not whole, and 1e300 is beyond 64 bits.
    Engine::File::WriteAllText(data / GpgsAccount::FileName, R"({
        "signedIn": true,
        "permissions": [2, 4294967297, 2.5],
        "scores": {"best": {"score": 18446744073709551615, "timestampMillis": 5},
                   "far": {"score": 1e300, "timestampMillis": 5},
                   "kept": {"score": 7, "timestampMillis": 1}},
        "achievements": {"huge": 1e300, "kept": 3},
        "progress": null})");
    GpgsAccount& account = GpgsAccount::Shared();
    account.Reset();
    ASSERT_TRUE(account.SignedIn());
    EXPECT_TRUE(account.HasPermission(2));
    EXPECT_FALSE(account.HasPermission(1)) << "4294967297 must not wrap to 1";
    EXPECT_EQ(account.ScoresJson("best", 0, 25), "") << "2^64-1 must not read as -1";
    EXPECT_EQ(account.ScoresJson("far", 0, 25), "");
    EXPECT_EQ(nlohmann::json::parse(account.ScoresJson("kept", 0, 25)).at("score"), 7);
    const nlohmann::json achievements = nlohmann::json::parse(account.AchievementsJson());
    ASSERT_EQ(achievements.size(), 1U);
    EXPECT_EQ(achievements[0].at("id"), "kept");
    const std::vector<std::string> errors = log->Messages(Engine::LogType::Error);
    // Two permissions, two scores and one achievement are refused, with one error each.
    ASSERT_EQ(errors.size(), 5U);
    for (const char* field :
         {"permissions[1]", "permissions[2]", "scores.best.score", "scores.far.score", "achievements.huge"}) {
        // The words around the path make it match as a whole, and the search does not depend on
        // the order of the errors.
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [field](const std::string& error) {
            return error.find(std::string(" in ") + field + ",") != std::string::npos;
        })) << field;
    }
    EXPECT_FALSE(Engine::File::Exists(data / (std::string(GpgsAccount::FileName) + ".damaged")));
}

// A file above the size limit is not read at all: it is moved aside like a damaged one.
TEST(GpgsAccountTest, AnOversizedFileIsMovedAsideUnread) {
    const PlatformTests::DataFolderScope data;
    auto log = std::make_shared<Engine::CaptureLogSink>();
    const Engine::ScopedLogSink scope(log);
    // This text would sign the player in if it were read, and trailing spaces are legal in JSON,
    // so the size alone can explain the signed-out result.
    const std::string valid =
        R"({"signedIn": true, "permissions": [], "scores": {}, "achievements": {}, "progress": null})";
    Engine::File::WriteAllText(data / GpgsAccount::FileName, valid + std::string(GpgsAccount::MaxFileBytes, ' '));
    GpgsAccount& account = GpgsAccount::Shared();
    account.Reset();
    EXPECT_FALSE(account.SignedIn());
    EXPECT_TRUE(Engine::File::Exists(data / (std::string(GpgsAccount::FileName) + ".damaged")));
    ASSERT_EQ(log->Messages(Engine::LogType::Warning).size(), 1U);
    // The wording tells the size refusal apart from a warning about damaged content.
    EXPECT_NE(log->Messages(Engine::LogType::Warning)[0].find("bytes that are read"), std::string::npos);
}

} // namespace
