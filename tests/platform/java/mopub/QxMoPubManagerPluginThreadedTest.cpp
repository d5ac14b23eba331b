#include "platform/java/mopub/QxMoPubManagerPlugin.h"

#include "platform/java/JavaVm.h"
#include "tests/platform/java/RecordingProxy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Platform::Java::JavaIntArray;
using Platform::Java::JavaProxyRef;
using Platform::Java::JavaStringArray;
using Platform::Java::JavaValue;
using Platform::Java::JavaVm;
using Platform::Java::MoPub::QxMoPubManagerPlugin;
using PlatformTests::RecordingProxy;
using Lines = std::vector<std::string>;

constexpr std::int32_t kRewardedVideo = 1;
constexpr std::int32_t kInterstitial = 2;
constexpr std::int32_t kBanner = 4;

Lines Sorted(Lines lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The SDK class with every callback registered, each on a proxy of its own, as the mediation bridge does.
class QxMoPubManagerPluginThreadedTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    // A reset SDK class with new proxies, short delays and every callback registered.
    void Fresh() {
        vm.ResetForTests();
        plugin = vm.ClassOf<QxMoPubManagerPlugin>();
        ASSERT_NE(plugin, nullptr);
        handle = vm.FindClass(QxMoPubManagerPlugin::JavaName);
        plugin->SetLoadDelay(std::chrono::milliseconds(5));
        plugin->SetShowDuration(std::chrono::milliseconds(5));
        for (auto* proxy :
             {&impression, &requested, &loaded, &shown, &hidden, &clicked, &expired, &consent, &consentWindow}) {
            *proxy = std::make_shared<RecordingProxy>();
        }
        vm.CallStaticVoid(handle, "QxMoPubSetCoreCallbacks",
                          {JavaProxyRef(impression), JavaProxyRef(requested), JavaProxyRef(loaded)});
        vm.CallStaticVoid(handle, "QxMoPubSetAdCallbacks",
                          {JavaProxyRef(shown), JavaProxyRef(hidden), JavaProxyRef(clicked), JavaProxyRef(expired)});
    }
    void TearDown() override { vm.ResetForTests(); }

    // Starts the SDK with the three formats and their ad units "rv", "int" and "ban" (each followed by `suffix`).
    void Init(const std::string& suffix = "") {
        vm.CallStaticVoid(handle, "QxMoPubManagerInit",
                          {JavaIntArray{kRewardedVideo, kInterstitial, kBanner},
                           JavaStringArray{"rv" + suffix, "int" + suffix, "ban" + suffix}, JavaStringArray{},
                           std::string("{}"), std::int32_t{0}, std::int32_t{0}, std::int32_t{0}, std::int32_t{0},
                           std::int32_t{0}, std::int32_t{0}, std::int32_t{0}, JavaProxyRef(consent),
                           JavaProxyRef(consentWindow)});
    }
    void InitAndLoadAll() {
        Init();
        ASSERT_EQ(loaded->WaitFor(3).size(), 3U);
    }
    void Call(const char* method) { vm.CallStaticVoid(handle, method, {}); }
    bool Available(const char* method) { return vm.CallStaticBoolean(handle, method, {}); }

    JavaVm& vm = JavaVm::Current();
    std::shared_ptr<QxMoPubManagerPlugin> plugin;
    Platform::Java::JavaClassHandle handle;
    std::shared_ptr<RecordingProxy> impression, requested, loaded, shown, hidden, clicked, expired, consent,
        consentWindow;
};

// How the start answers by the consent mode: a consent report, then each format requested and loaded under its
// own ad unit, after the load delay; a failed consent loads nothing; a silent SDK says nothing at all.
TEST_F(QxMoPubManagerPluginThreadedTest, TheStartAnswersByTheConsentMode) {
    struct Case {
        QxMoPubManagerPlugin::ConsentMode mode;
        Lines consent;
        Lines requested;
        Lines loaded;
    };
    const std::vector<Case> cases = {
        {QxMoPubManagerPlugin::ConsentMode::Report,
         {"OnCallback 4 1 ''"},
         {"OnCallback 1 'rv'", "OnCallback 2 'int'", "OnCallback 4 'ban'"},
         {"OnCallback 1 5 1 '' 'rv'", "OnCallback 2 5 1 '' 'int'", "OnCallback 4 5 1 '' 'ban'"}},
        {QxMoPubManagerPlugin::ConsentMode::Error, {"OnCallback 4 0 'consent failed'"}, {}, {}},
        {QxMoPubManagerPlugin::ConsentMode::Never, {}, {}, {}},
    };
    for (const Case& c : cases) {
        Fresh();
        plugin->SetConsentMode(c.mode);
        Init();
        consent->WaitFor(c.consent.size());
        loaded->WaitFor(c.loaded.size());
        ASSERT_TRUE(plugin->WaitIdle());
        // Anything more would have arrived by now: the loads are due 5 ms after the start.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_EQ(consent->Calls(), c.consent) << static_cast<int>(c.mode);
        EXPECT_EQ(Sorted(requested->Calls()), c.requested) << static_cast<int>(c.mode);
        EXPECT_EQ(Sorted(loaded->Calls()), c.loaded) << static_cast<int>(c.mode);
        const bool ready = !c.loaded.empty();
        EXPECT_EQ(Available("QxMoPubManagerIsVideoAvailable"), ready);
        EXPECT_EQ(Available("QxMoPubManagerIsInterstitialAvailable"), ready);
        EXPECT_EQ(Available("QxMoPubBannerAvailable"), ready);
    }
}

// A full-screen ad that is loaded is shown with its impression, hidden after the show's length with the scripted
// result, and the next one of its format is requested and loaded; a show without a loaded ad is an error report,
// and the ad shown is no longer available until the next one loads.
TEST_F(QxMoPubManagerPluginThreadedTest, AFullScreenShowIsReportedHiddenAndReloaded) {
    Call("QxMoPubManagerShowVideo");
    EXPECT_EQ(shown->WaitFor(1), Lines{"OnCallback 1 0 0 'no ad loaded' ''"}) << "before any start";

    InitAndLoadAll();
    plugin->SetHiddenResult(0);
    plugin->SetShowDuration(std::chrono::milliseconds(200));
    plugin->SetImpressionJson(R"({"publisher_revenue":0.5})");
    Call("QxMoPubManagerShowInterstitial");
    EXPECT_EQ(shown->WaitFor(2).back(), "OnCallback 2 1 0 '' 'int'");
    EXPECT_EQ(impression->WaitFor(1), Lines{R"(OnCallback 2 '{"publisher_revenue":0.5}' 'int')"});
    EXPECT_FALSE(Available("QxMoPubManagerIsInterstitialAvailable")) << "the ad on screen is used up";
    EXPECT_TRUE(Available("QxMoPubManagerIsVideoAvailable")) << "another format is not touched";
    Call("QxMoPubManagerShowInterstitial");
    EXPECT_EQ(shown->WaitFor(3).back(), "OnCallback 2 0 0 'no ad loaded' 'int'");

    EXPECT_EQ(hidden->WaitFor(1), Lines{"OnCallback 2 0 '' 'int'"});
    EXPECT_EQ(requested->WaitFor(4).back(), "OnCallback 2 'int'");
    EXPECT_EQ(loaded->WaitFor(4).back(), "OnCallback 2 5 1 '' 'int'");
    EXPECT_TRUE(Available("QxMoPubManagerIsInterstitialAvailable"));
    EXPECT_TRUE(clicked->Calls().empty());
    EXPECT_TRUE(expired->Calls().empty());
}

// A banner stays on screen once shown: a second show and a hide with none on screen report nothing.
TEST_F(QxMoPubManagerPluginThreadedTest, ABannerIsShownOnceAndHiddenOnce) {
    Call("QxMoPubHideBanner");
    InitAndLoadAll();
    Call("QxMoPubShowBanner");
    Call("QxMoPubShowBanner");
    Call("QxMoPubHideBanner");
    Call("QxMoPubHideBanner");
    ASSERT_TRUE(plugin->WaitIdle());
    EXPECT_EQ(shown->Calls(), Lines{"OnCallback 4 1 0 '' 'ban'"});
    EXPECT_EQ(impression->Calls().size(), 1U);
    EXPECT_EQ(hidden->Calls(), Lines{"OnCallback 4 1 '' 'ban'"});
    EXPECT_TRUE(Available("QxMoPubBannerAvailable")) << "a banner hidden may be shown again";
}

// A second start drops the loads the first still had due: every format is loaded once, under the new ad units.
TEST_F(QxMoPubManagerPluginThreadedTest, ASecondStartDropsTheFirstStartsLoadsStillDue) {
    plugin->SetLoadDelay(std::chrono::milliseconds(100));
    Init();
    ASSERT_EQ(requested->WaitFor(3).size(), 3U);
    Init("2");
    ASSERT_EQ(loaded->WaitFor(3).size(), 3U);
    ASSERT_TRUE(plugin->WaitIdle());
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(Sorted(loaded->Calls()),
              (Lines{"OnCallback 1 100 1 '' 'rv2'", "OnCallback 2 100 1 '' 'int2'", "OnCallback 4 100 1 '' 'ban2'"}));
}

// Reset drops the loads still due, so a case that ends early leaves nothing to arrive in the next one.
TEST_F(QxMoPubManagerPluginThreadedTest, ResetDropsTheLoadsStillDue) {
    plugin->SetLoadDelay(std::chrono::milliseconds(100));
    Init();
    ASSERT_EQ(requested->WaitFor(3).size(), 3U);
    plugin->Reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_TRUE(loaded->Calls().empty());
    EXPECT_FALSE(plugin->Loaded(kRewardedVideo));
    EXPECT_TRUE(plugin->Inits().empty());
}

} // namespace
