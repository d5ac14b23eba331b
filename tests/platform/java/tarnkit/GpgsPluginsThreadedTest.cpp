/*
 * Calls the three game-services Java classes by name through JavaVm and checks that they act on
 * one account. Plain return values are compared at once, while answers given through a proxy come
 * later and are collected by a RecordingProxy, so a test waits with WaitFor or WaitIdle before
 * comparing them. A sign-in made through one class, or directly on GpgsAccount, decides what the
 * other classes accept.
 */
#include "platform/java/tarnkit/GpgsAccount.h"
#include "platform/java/tarnkit/QxLocalUserGPGSPlugin.h"
#include "platform/java/tarnkit/QxSavedGamesGPGSPlugin.h"
#include "platform/java/tarnkit/QxSocialGPGSPlugin.h"

#include "platform/java/JavaVm.h"
#include "tests/platform/java/DataFolderScope.h"
#include "tests/platform/java/RecordingProxy.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Platform::Java::JavaProxyRef;
using Platform::Java::JavaVm;
using Platform::Java::Tarnkit::GpgsAccount;
using PlatformTests::RecordingProxy;
using Lines = std::vector<std::string>;

// The three game-services classes over the one account, each in a data folder of its own.
class GpgsPluginsThreadedTest : public ::testing::Test {
protected:
    // The VM is shared by the whole process, so it is reset on both sides of a test: against what
    // ran before, and for what runs next.
    void SetUp() override { vm.ResetForTests(); }
    void TearDown() override { vm.ResetForTests(); }

    // Members are built from top to bottom and destroyed in reverse, so the folder exists before
    // the classes are looked up and outlives TearDown. The VM reference must stay above the
    // handles, whose initialisers use it.
    const PlatformTests::DataFolderScope dataFolder;
    JavaVm& vm = JavaVm::Current();
    const Platform::Java::JavaClassHandle social = vm.FindClass(Platform::Java::Tarnkit::QxSocialGPGSPlugin::JavaName);
    const Platform::Java::JavaClassHandle user = vm.FindClass(Platform::Java::Tarnkit::QxLocalUserGPGSPlugin::JavaName);
    const Platform::Java::JavaClassHandle saved =
        vm.FindClass(Platform::Java::Tarnkit::QxSavedGamesGPGSPlugin::JavaName);
};

// Nothing is taken while signed out; signing in through the player class is seen by the social class, and signing
// out there by the player class. The JSON texts have the plug-in's shapes.
TEST_F(GpgsPluginsThreadedTest, TheClassesShareOneSignedInPlayer) {
    // One proxy takes the answers of four calls, which lets the test check their order as well as
    // their values.
    auto answers = std::make_shared<RecordingProxy>();
    vm.CallStaticVoid(social, "QxSocialGPGSSubmitScore",
                      {std::int64_t{10}, std::string("best"), JavaProxyRef(answers)});
    EXPECT_FALSE(vm.CallStaticBoolean(user, "QxLocalUserGPGSIsAuthenticated", {}));
    EXPECT_EQ(vm.CallStaticString(user, "QxLocalUserGPGSGetCurrentPlayerJSON", {}), std::nullopt);

    vm.CallStaticVoid(user, "QxLocalUserGPGSAuthenticate", {JavaProxyRef(answers)});
    // There is no wait before this check: the sign-in must hold as soon as the call returns, even
    // if its callback is still on the way.
    EXPECT_TRUE(vm.CallStaticBoolean(user, "QxLocalUserGPGSIsAuthenticated", {}));
    const auto player = nlohmann::json::parse(*vm.CallStaticString(user, "QxLocalUserGPGSGetCurrentPlayerJSON", {}));
    EXPECT_TRUE(player.contains("displayName"));
    vm.CallStaticVoid(social, "QxSocialGPGSSubmitScore",
                      {std::int64_t{40}, std::string("best"), JavaProxyRef(answers)});
    vm.CallStaticVoid(social, "QxSocialGPGSRequestPermission", {std::int32_t{2}, JavaProxyRef(answers)});
    EXPECT_TRUE(vm.CallStaticBoolean(social, "QxSocialGPGSHasPermission", {std::int32_t{2}}));
    EXPECT_FALSE(vm.CallStaticBoolean(social, "QxSocialGPGSHasPermission", {std::int32_t{1}}));
    EXPECT_EQ(answers->WaitFor(4), (Lines{"OnCallback false", "OnCallback true", "OnCallback true", "OnCallback true"}))
        << "score refused, signed in, score taken, permission granted";

    // A fresh proxy starts with no calls, so WaitFor(1) cannot be satisfied by an earlier answer.
    auto scores = std::make_shared<RecordingProxy>();
    vm.CallStaticVoid(social, "QxSocialGPGSLoadScores",
                      {std::string("best"), std::int32_t{0}, std::int32_t{0}, std::int32_t{25}, JavaProxyRef(scores)});
    const Lines loaded = scores->WaitFor(1);
    ASSERT_EQ(loaded.size(), 1U);
    const std::string prefix = "OnCallback '";
    ASSERT_EQ(loaded[0].rfind(prefix, 0), 0U) << loaded[0];
    // The recorded line is the prefix, the JSON text and a closing quote. For "OnCallback '{}'"
    // that is 15 characters, and 15 - 12 - 1 leaves the 2 of the JSON.
    EXPECT_EQ(nlohmann::json::parse(loaded[0].substr(prefix.size(), loaded[0].size() - prefix.size() - 1)).at("score"),
              40);

    vm.CallStaticVoid(social, "QxSocialGPGSSignOut", {});
    EXPECT_FALSE(vm.CallStaticBoolean(user, "QxLocalUserGPGSIsAuthenticated", {}));
    EXPECT_EQ(vm.CallStaticString(social, "QxSocialGPGSGetServerAuthCode", {}), std::nullopt);
}

// The saved-games class answers on its own thread: a save while signed out is refused, a load gives the last
// progress saved; a silent class never answers.
TEST_F(GpgsPluginsThreadedTest, SavedGamesAnswerOnTheirThreadUnlessSilent) {
    auto answers = std::make_shared<RecordingProxy>();
    // The same proxy serves as both callbacks, so save and load answers end up in one ordered
    // list.
    vm.CallStaticVoid(saved, "QxSavedGamesGPGSSetCallbacks", {JavaProxyRef(answers), JavaProxyRef(answers)});
    vm.CallStaticVoid(saved, "QxSavedGamesGPGSSaveGameProgress", {std::string("{\"level\":3}")});
    // The first save must still answer false although this sign-in follows without a wait, so the
    // expected list relies on the refusal being settled at the time of the call.
    GpgsAccount::Shared().SignIn();
    vm.CallStaticVoid(saved, "QxSavedGamesGPGSSaveGameProgress", {std::string("{\"level\":4}")});
    vm.CallStaticVoid(saved, "QxSavedGamesGPGSLoadGameProgress", {});
    saved->SetSilent(true);
    vm.CallStaticVoid(saved, "QxSavedGamesGPGSLoadGameProgress", {});
    // Waiting for idle rather than for three answers gives an unwanted fourth one, from the silent
    // load, the chance to show up.
    ASSERT_TRUE(saved->WaitIdle());
    EXPECT_EQ(answers->Calls(), (Lines{"OnCallback false", "OnCallback true", "OnCallback '{\"level\":4}'"}));
}

} // namespace
