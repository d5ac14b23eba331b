// The offer button against the mediation SDK's stand-in, as the game runs it: the advertising manager over the
// mediation provider, whose SDK loads and shows its ads on its own thread and reports back through the main
// thread. A loaded video clicked and watched to its end is granted, one closed early is cancelled, and with no
// video loaded the offer waits with its countdown.

#include "monetization/mediation/MoPubAdvertisingServiceImplementor.h"
#include "platform/java/mopub/QxMoPubManagerPlugin.h"
#include "tests/game/ui/buttons/OfferFixture.h"

#include <chrono>
#include <functional>
#include <thread>

namespace OfferTests {
namespace {

using Plugin = Platform::Java::MoPub::QxMoPubManagerPlugin;
using Strings = std::vector<std::string>;

class OfferMediationThreadedTest : public OfferTest {
protected:
    static std::shared_ptr<Plugin> Sdk() { return Platform::Java::JavaVm::Current().ClassOf<Plugin>(); }

    // The manager over the mediation provider with a rewarded ad unit, registered as the start-up registers it.
    void StartMediation(std::chrono::milliseconds loadDelay) {
        auto settings = Engine::ScriptableObject::CreateInstance<Modules::MoPub::QxMoPubSettings>();
        settings->OwnModuleInfos().push_back(std::make_shared<Modules::MoPub::ModuleInfo>(
            Modules::General::Abstraction::AdModule::RewardedVideo, "rv-unit"));
        Engine::Resources::AddAsset("QxMoPubSettings", settings);
        Sdk()->SetLoadDelay(loadDelay);
        Sdk()->SetShowDuration(std::chrono::milliseconds(0));
        manager = std::make_shared<Modules::Advertising::AdvertisingManager>();
        manager->Initialize({std::make_shared<Modules::MoPub::MoPubAdvertisingServiceImplementor>(nullptr)}, info,
                            {abData, rewards}, {});
        RegisterManager();
        ASSERT_TRUE(FramesUntil(
            [this] { return manager->GetService<Modules::MoPub::MoPubAdvertisingServiceImplementor>() != nullptr; }));
    }
    // Steps frames while the SDK's thread works, until `done` holds; whether it did within ten seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    bool VideoLoaded() {
        return manager->IsAdModuleByPlacementAvailable(Modules::General::Abstraction::AdModule::RewardedVideo,
                                                       "result_tickets");
    }
};

TEST_F(OfferMediationThreadedTest, AWatchedVideoIsGrantedAndOneClosedEarlyIsCancelled) {
    StartMediation(std::chrono::milliseconds(0));
    struct Case {
        std::int32_t hiddenResult;
        const char* answer;
    };
    for (const Case& test : {Case{1, "Success"}, Case{2, "Skip"}}) {
        SCOPED_TRACE(test.answer);
        answers.clear();
        Sdk()->SetHiddenResult(test.hiddenResult);
        ASSERT_TRUE(FramesUntil([this] { return VideoLoaded(); }));
        Click();
        EXPECT_TRUE(answers.empty()) << "the video is showing";
        EXPECT_FALSE(offer->IsTimerStarted());
        ASSERT_TRUE(FramesUntil([this] { return !answers.empty(); }));
        EXPECT_EQ(answers, Strings{test.answer});
        EXPECT_FALSE(offer->IsTimerStarted());
        EXPECT_TRUE(video->activeSelf());
    }
}

TEST_F(OfferMediationThreadedTest, WithNoVideoLoadedTheOfferWaitsWithItsCountdown) {
    StartMediation(std::chrono::hours(1));
    Click();
    EXPECT_EQ(answers, Strings{"NotAvailable"});
    EXPECT_TRUE(offer->IsTimerStarted());
    EXPECT_TRUE(loader->activeSelf());
    Run(2.5);
    EXPECT_EQ(Countdown(), "7");
    EXPECT_TRUE(Sdk()->CallsOf("QxMoPubManagerShowVideo").empty());
}

} // namespace
} // namespace OfferTests
