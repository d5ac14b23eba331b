#include "platform/java/tarnkit/GpgsAccount.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/files/File.h"
#include "tests/platform/java/DataFolderScope.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using Platform::Java::Tarnkit::GpgsAccount;

// A restart of the process is a fresh account reading the same data folder (Reset forgets the memory).
TEST(GpgsAccountTest, ThePlayerScoresAchievementsAndProgressSurviveARestart) {
    const PlatformTests::DataFolderScope data;
    GpgsAccount& account = GpgsAccount::Shared();
    EXPECT_FALSE(account.SubmitScore(10, "best")) << "signed out";
    ASSERT_TRUE(account.SignIn());
    account.Grant(1);
    EXPECT_TRUE(account.SubmitScore(40, "best"));
    // The return value says that the score was accepted, not that it is a record: after 40 and
    // then 30, the stored score is still 40.
    EXPECT_TRUE(account.SubmitScore(30, "best")) << "taken, but not the best";
    EXPECT_TRUE(account.Unlock("first_grind"));
    account.SaveProgress(R"({"level":7})");

    account.Reset();
    EXPECT_TRUE(account.SignedIn());
    EXPECT_TRUE(account.HasPermission(1));
    EXPECT_FALSE(account.HasPermission(2));
    EXPECT_EQ(nlohmann::json::parse(account.ScoresJson("best", 0, 25)).at("score"), 40);
    EXPECT_EQ(nlohmann::json::parse(account.ScoresJson("best", 2, 25)).size(), 1U);
    // The empty string is not JSON, so a caller has to test for it before parsing.
    EXPECT_EQ(account.ScoresJson("other", 0, 25), "") << "no score of the current player";
    EXPECT_EQ(nlohmann::json::parse(account.AchievementsJson())[0].at("id"), "first_grind");
    EXPECT_EQ(account.Progress(), R"({"level":7})");

    // Signing out and deleting progress are both kept across the reload, while the unlocked
    // achievement stays.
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
    // The three texts fail differently: one is cut off, one is a valid object with too few
    // members, and one is an array. Parsing alone would catch only the first.
    for (const char* damaged : {"{\"signedIn\": tru", R"({"signedIn": true})", R"([1, 2])"}) {
        Engine::File::WriteAllText(data / GpgsAccount::FileName, damaged);
        GpgsAccount& account = GpgsAccount::Shared();
        // Comes after the write, so that the next question reads the damaged file and not the
        // state left by the previous round.
        account.Reset();
        EXPECT_FALSE(account.SignedIn()) << damaged;
        // Each round reuses the same name, so the newest damaged file replaces the one kept
        // before.
        EXPECT_EQ(Engine::File::ReadAllText(data / (std::string(GpgsAccount::FileName) + ".damaged")), damaged);
        EXPECT_FALSE(Engine::File::Exists(data / GpgsAccount::FileName));
        ASSERT_TRUE(account.SignIn());
        EXPECT_TRUE(Engine::File::Exists(data / GpgsAccount::FileName));
    }
    // One warning for each damaged text; the files written by signing in add none.
    EXPECT_EQ(log->Messages(Engine::LogType::Warning).size(), 3U);
}

} // namespace
