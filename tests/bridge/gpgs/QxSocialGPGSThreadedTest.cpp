/*
 * Drives activation, sign-in, auth codes and permissions of the social bridge and compares what
 * callers get with the calls the plug-ins recorded. Answers arrive on a plug-in thread, so a test
 * starts an operation, waits for that plug-in to go idle, and only then reads the collected
 * results. The account's scripted answers, the settings instance and the resource files are shared
 * by the whole process, so they must be set before the step that uses them: the web client id
 * before activation, the player JSON before sign-in.
 */
#include "bridge/gpgs/QxGPGSSettings.h"
#include "bridge/gpgs/QxLocalUserGPGS.h"
#include "bridge/gpgs/QxSocialGPGS.h"
#include "bridge/gpgs/Social.h"
#include "engine/assets/Resources.h"
#include "platform/java/tarnkit/GpgsAccount.h"
#include "platform/java/tarnkit/QxLocalUserGPGSPlugin.h"
#include "platform/java/tarnkit/QxSocialGPGSPlugin.h"
#include "tests/bridge/BridgeFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Platform::Java::JavaValue;
using Platform::Java::Tarnkit::GpgsAccount;
using Platform::Java::Tarnkit::QxLocalUserGPGSPlugin;
using Platform::Java::Tarnkit::QxSocialGPGSPlugin;

// What a callback was given, and on which thread.
struct Answer {
    // Guards the results and the thread id, which the callback writes on the plug-in thread while
    // the test thread may read them.
    std::mutex mutex;
    std::vector<bool> results;
    // Until a callback runs this is the id of no thread, which differs from every running one.
    // Comparing it therefore doesn't show that an answer came; the results do.
    std::thread::id thread;

    // The delegate keeps a plain pointer to this object, so the object must stay alive until the
    // plug-in has answered.
    Runtime::Delegate<void(bool)> Callback() {
        return Runtime::Delegate<void(bool)>([this](bool result) {
            const std::lock_guard lock(mutex);
            results.push_back(result);
            thread = std::this_thread::get_id();
        });
    }
    // Returns a copy made under the lock, so the caller can compare it without holding the mutex.
    std::vector<bool> Results() {
        const std::lock_guard lock(mutex);
        return results;
    }
};

class QxSocialGPGSThreadedTest : public Bridge::Testing::BridgeTest {
protected:
    // Resources and settings outlive a single test, so both are cleared here; otherwise a web
    // client id added by an earlier test could change what activation sends.
    void SetUp() override {
        BridgeTest::SetUp();
        Engine::Debug::SetIsDebugBuild(true);
        Engine::Resources::Reset();
        QxGPGSSettings::ResetInstance();
    }
    void TearDown() override {
        QxGPGSSettings::ResetInstance();
        Engine::Resources::Reset();
        BridgeTest::TearDown();
    }

    // Call this before activating, which passes the id to Init. The id is pasted into the JSON
    // unescaped, so it must contain no quote or backslash.
    static void UseWebClientId(const std::string& id) {
        Engine::Resources::AddFile("QxGPGSSettings.json",
                                   R"({"dataAsset": "QxGPGSSettings", "fields": {"webClientId": ")" + id + R"("}})");
    }
    // Signs the local player in and waits for the answer; the results the callback got.
    std::vector<bool> SignIn() {
        Answer answer;
        QxLocalUserGPGS::Instance()->Authenticate(answer.Callback());
        // The wait must come before the return, because the callback writes into the local answer.
        // EXPECT is used since gtest's ASSERT macros work only in functions that return void.
        EXPECT_TRUE(Plugin<QxLocalUserGPGSPlugin>()->WaitIdle());
        EXPECT_NE(answer.thread, std::this_thread::get_id());
        return answer.Results();
    }
    std::vector<JavaValue> InitArguments() const {
        const auto calls = Plugin<QxSocialGPGSPlugin>()->CallsOf("QxSocialGPGSInit");
        EXPECT_EQ(calls.size(), 1U);
        // A failed EXPECT doesn't stop the function, so the empty case is handled here rather than
        // reading a first call that isn't there.
        return calls.empty() ? std::vector<JavaValue>{} : calls[0].arguments;
    }
};

// Without a web client id: Init gets a Java null, no auth code is asked for, and activation does not sign in.
TEST_F(QxSocialGPGSThreadedTest, ActivationWithoutAWebClientId) {
    const std::shared_ptr<QxSocialGPGS> platform = QxSocialGPGS::Activate();
    EXPECT_EQ(SocialPlatforms::Social::Active(), platform);
    // The expected list holds one null argument, which is not the same as a call without
    // arguments.
    EXPECT_EQ(InitArguments(), std::vector<JavaValue>{JavaValue()});
    EXPECT_FALSE(platform->IsRequestAuthCode());
    EXPECT_FALSE(QxLocalUserGPGS::Instance()->authenticated());
    EXPECT_EQ(platform->GetServerAuthCode(), "");
    // The empty code above came from the bridge itself, without asking the plug-in.
    EXPECT_TRUE(Plugin<QxSocialGPGSPlugin>()->CallsOf("QxSocialGPGSGetServerAuthCode").empty());
    EXPECT_EQ(Infos().front(), "Activate social for Android");
}

// With a web client id the signed-in player's auth code comes from the plug-in, and never reaches the log.
TEST_F(QxSocialGPGSThreadedTest, TheAuthCodeIsAskedForButNeverLogged) {
    UseWebClientId("web-client-7");
    const std::shared_ptr<QxSocialGPGS> platform = QxSocialGPGS::Activate();
    EXPECT_EQ(InitArguments(), std::vector<JavaValue>{std::string("web-client-7")});
    EXPECT_TRUE(platform->IsRequestAuthCode());
    EXPECT_EQ(platform->GetServerAuthCode(), "") << "signed out: the plug-in answers null";
    EXPECT_EQ(SignIn(), std::vector<bool>{true});
    const std::string code = platform->GetServerAuthCode();
    // An empty code would be found at position 0 of every message, so the search below means
    // something only for a non-empty one.
    EXPECT_FALSE(code.empty());
    for (const Engine::LogEntry& entry : log->Entries()) {
        EXPECT_EQ(entry.message.find(code), std::string::npos) << entry.message;
    }
}

// After a successful sign-in the player JSON gives the id and the display name; a failed sign-in, or a player
// text that is empty or unreadable, leaves them as they were and the result stands.
TEST_F(QxSocialGPGSThreadedTest, SignInThenThePlayerJson) {
    const std::shared_ptr<QxLocalUserGPGS> user = QxLocalUserGPGS::Instance();
    GpgsAccount::Shared().SetSignInAnswer(false);
    EXPECT_EQ(SignIn(), std::vector<bool>{false});
    EXPECT_EQ(user->id(), "");
    // The player is asked for only after a successful sign-in.
    EXPECT_TRUE(Plugin<QxLocalUserGPGSPlugin>()->CallsOf("QxLocalUserGPGSGetCurrentPlayerJSON").empty());

    GpgsAccount::Shared().SetSignInAnswer(true);
    // The two names differ so that the check below shows which one becomes the user name:
    // "Grinder", not "legal name".
    GpgsAccount::Shared().SetPlayerJson(R"({"id":"g-17","name":"legal name","displayName":"Grinder"})");
    EXPECT_EQ(SignIn(), std::vector<bool>{true});
    EXPECT_EQ(user->id(), "g-17");
    EXPECT_EQ(user->userName(), "Grinder");
    EXPECT_TRUE(user->authenticated());

    // Three ways to be unusable: no text, text that isn't JSON, and valid JSON that is an array
    // instead of an object.
    for (const char* text : {"", "not a player", "[1,2]"}) {
        GpgsAccount::Shared().SetPlayerJson(std::string(text));
        EXPECT_EQ(SignIn(), std::vector<bool>{true}) << text;
        EXPECT_EQ(user->id(), "g-17") << text;
        EXPECT_EQ(user->userName(), "Grinder") << text;
    }
    // Signing out is the plug-in's: the player keeps its last id and name.
    QxSocialGPGS::Instance()->SignOut();
    EXPECT_FALSE(user->authenticated());
    EXPECT_EQ(user->userName(), "Grinder");
    // A sign-in without a callback still takes the player.
    GpgsAccount::Shared().SetPlayerJson(std::nullopt);
    // The SignIn helper always passes a callback, so the empty one is given directly. The name
    // changing from "Grinder" shows that the player was still read.
    user->Authenticate(SocialPlatforms::ILocalUser::AuthenticateCallback());
    ASSERT_TRUE(Plugin<QxLocalUserGPGSPlugin>()->WaitIdle());
    EXPECT_EQ(user->userName(), "Desktop Player");
}

// Granting one permission must not grant another: DriveAppFolder goes from refused to granted
// while GamesLite stays refused.
TEST_F(QxSocialGPGSThreadedTest, PermissionsAreAskedForAndGranted) {
    const std::shared_ptr<QxSocialGPGS> platform = QxSocialGPGS::Instance();
    EXPECT_FALSE(platform->HasPermission(QxGooglePermission::DriveAppFolder));
    Answer answer;
    platform->RequestPermission(QxGooglePermission::DriveAppFolder, answer.Callback());
    ASSERT_TRUE(Plugin<QxSocialGPGSPlugin>()->WaitIdle());
    EXPECT_EQ(answer.Results(), std::vector<bool>{true});
    EXPECT_TRUE(platform->HasPermission(QxGooglePermission::DriveAppFolder));
    EXPECT_FALSE(platform->HasPermission(QxGooglePermission::GamesLite));
    // The permission crosses to Java as a 32-bit integer, here 1; the comparison covers the type
    // as well as the number.
    EXPECT_EQ(Plugin<QxSocialGPGSPlugin>()->CallsOf("QxSocialGPGSRequestPermission")[0].arguments[0],
              JavaValue(std::int32_t{1}));
}

// The profile's fixed answers, the operations that are not there, and the platform operations that never answer.
TEST_F(QxSocialGPGSThreadedTest, WhatThePlayerAndThePlatformDoNotDo) {
    const std::shared_ptr<QxLocalUserGPGS> user = QxLocalUserGPGS::Instance();
    EXPECT_EQ(user->state(), SocialPlatforms::UserState::Online);
    EXPECT_EQ(user->image(), nullptr);
    EXPECT_FALSE(user->isFriend());
    EXPECT_FALSE(user->underage());
    EXPECT_THROW((void)user->friends(), Runtime::NotImplementedError);
    EXPECT_THROW(user->LoadFriends(SocialPlatforms::ILocalUser::AuthenticateCallback()), Runtime::NotImplementedError);
    // The callback's type picks the overload: the one taking a message throws, while the one with
    // only a result is the working sign-in.
    EXPECT_THROW(user->Authenticate(SocialPlatforms::ILocalUser::AuthenticateMessageCallback()),
                 Runtime::NotImplementedError);

    const std::shared_ptr<QxSocialGPGS> platform = QxSocialGPGS::Instance();
    EXPECT_EQ(platform->localUser(), user);
    // Atomic because an unexpected callback could come on a plug-in thread.
    std::atomic<int> called{0};
    platform->LoadUsers(
        {"a"},
        SocialPlatforms::ISocialPlatform::UsersCallback(
            [&called](const SocialPlatforms::ISocialPlatform::Array<SocialPlatforms::IUserProfile>&) { ++called; }));
    platform->Authenticate(user, SocialPlatforms::ILocalUser::AuthenticateCallback([&called](bool) { ++called; }));
    platform->Authenticate(user, SocialPlatforms::ILocalUser::AuthenticateMessageCallback(
                                     [&called](bool, const std::optional<std::string>&) { ++called; }));
    platform->LoadFriends(user, SocialPlatforms::ISocialPlatform::BoolCallback([&called](bool) { ++called; }));
    platform->IncrementAchievement("a", 1,
                                   SocialPlatforms::ISocialPlatform::BoolCallback([&called](bool) { ++called; }));
    // Waiting first gives a late callback the chance to be counted, so zero means that none came.
    // The empty call list then shows that these operations never reached the social plug-in.
    ASSERT_TRUE(Plugin<QxSocialGPGSPlugin>()->WaitIdle());
    EXPECT_EQ(called.load(), 0);
    EXPECT_TRUE(Plugin<QxSocialGPGSPlugin>()->Calls().empty());
}

} // namespace
