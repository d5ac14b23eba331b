#include "tests/monetization/mediation/MediationFixture.h"

#include "framework/runtime/ServicesInitializer.h"
#include "monetization/mediation/MoPubAdvertisingServiceImplementor.h"
#include "monetization/mediation/MoPubBannerModuleImplementor.h"
#include "monetization/mediation/MoPubInterstitialModuleImplementor.h"
#include "monetization/mediation/MoPubRewardedVideoModuleImplementor.h"
#include "runtime/Errors.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace MediationTests {
namespace {

using Modules::General::InitializationQueue::InitializationStatus;
using Modules::General::ServicesInitialization::IInitializable;
using Modules::General::ServicesInitialization::ServicesInitializer;
using Modules::MoPub::MoPubAbTestKeysData;
using Modules::MoPub::MoPubAdvertisingServiceImplementor;
using Modules::MoPub::MoPubBannerModuleImplementor;
using Modules::MoPub::MoPubInterstitialModuleImplementor;
using Modules::MoPub::MoPubRewardedVideoModuleImplementor;
using Modules::MoPub::MoPubSettings;
using Provider = MoPubAdvertisingServiceImplementor;

// A composite service over the provider, as the advertisement manager is one.
class Composite final : public ServicesInitializer {
public:
    BRINDLE_OBJECT(Composite)
};
BRINDLE_TYPE(Composite, "MediationTests", "Composite", Bases<ServicesInitializer>);

class MoPubProviderTest : public MediationTest {
protected:
    // The provider's start reports as they came, with the thread each came on.
    struct Reports {
        // Reports come on the SDK's thread, or from the time-out while the test runs frames, so
        // the lists are written under the lock.
        std::mutex mutex;
        std::vector<InitializationStatus> statuses;
        std::vector<std::thread::id> threads;

        // Gives a copy, so that the caller compares it without holding the lock.
        std::vector<InitializationStatus> Statuses() {
            const std::lock_guard lock(mutex);
            return statuses;
        }
    };

    // The listener is added before the provider is handed out, so a report that comes during the
    // start is not missed. It writes to the fixture's reports, which outlive the providers the
    // tests hold.
    std::shared_ptr<Provider> Make(std::shared_ptr<MoPubAbTestKeysData> keys = nullptr) {
        auto provider = std::make_shared<Provider>(std::move(keys));
        provider->AddOnServiceInitialized([this](IInitializable& service, InitializationStatus status) {
            EXPECT_EQ(service.GetType().Name(), "MoPubAdvertisingServiceImplementor");
            const std::lock_guard lock(reports.mutex);
            reports.statuses.push_back(status);
            reports.threads.push_back(std::this_thread::get_id());
        });
        return provider;
    }
    // Consent has to come first: the manager refuses a start without it, logs an error and asks
    // the application to quit. A false flag is enough.
    static void Start(Provider& provider, bool consent = true) {
        provider.SetUserConsent(consent);
        provider.Initialize();
    }

    Reports reports;
};

TEST_F(MoPubProviderTest, TheConsentReportsResultBecomesTheStartStatusOnTheSdksThread) {
    struct Case {
        Plugin::ConsentMode mode;
        std::optional<std::int32_t> scriptedResult;
        InitializationStatus status;
    };
    const Case cases[] = {
        {Plugin::ConsentMode::Report, std::nullopt, InitializationStatus::Success},
        {Plugin::ConsentMode::Error, std::nullopt, InitializationStatus::Failed},
        {Plugin::ConsentMode::Never, 2, InitializationStatus::None},
        {Plugin::ConsentMode::Never, 4, InitializationStatus::None},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.status));
        ResetStatics();
        reports.statuses.clear();
        Sdk()->SetConsentMode(test.mode);
        auto provider = Make();
        Start(*provider);
        if (test.scriptedResult) {
            Sdk()->ReportConsent(4, *test.scriptedResult, "");
        }
        ASSERT_TRUE(Sdk()->WaitIdle());
        EXPECT_EQ(reports.Statuses(), std::vector<InitializationStatus>{test.status});
        // The thread list is not cleared between cases, so the last entry is the one of this case.
        EXPECT_EQ(reports.threads.back(), Sdk()->Thread().Id());
    }
}

TEST_F(MoPubProviderTest, EveryLaterConsentReportIsPassedOnAgain) {
    auto provider = Make();
    Start(*provider);
    // The start has already made the SDK report success; result 0 then becomes Failed, although
    // the provider has started.
    Sdk()->ReportConsent(1, 0, "denied");
    ASSERT_TRUE(Sdk()->WaitIdle());
    EXPECT_EQ(reports.Statuses(),
              (std::vector<InitializationStatus>{InitializationStatus::Success, InitializationStatus::Failed}));
}

TEST_F(MoPubProviderTest, AnSdkThatNeverReportsConsentMakesTheProviderReportFailedAfterTenSeconds) {
    Sdk()->SetConsentMode(Plugin::ConsentMode::Never);
    auto provider = Make();
    Start(*provider);
    // 9.9 s stays just below the limit, and 0.2 s more takes the time to 10.1 s, past it.
    Seconds(9.9);
    EXPECT_TRUE(reports.Statuses().empty());
    Seconds(0.2);
    EXPECT_EQ(reports.Statuses(), std::vector<InitializationStatus>{InitializationStatus::Failed});
    ASSERT_EQ(Errors().size(), 1U);
    EXPECT_NE(Errors()[0].find("no consent report from the SDK within 10 s"), std::string::npos);

    Sdk()->ReportConsent(4, 1, "");
    ASSERT_TRUE(Sdk()->WaitIdle());
    // Another 20 s is twice the limit, so a time-out armed again by the late report would show up
    // here.
    Seconds(20.0);
    EXPECT_EQ(reports.Statuses(),
              (std::vector<InitializationStatus>{InitializationStatus::Failed, InitializationStatus::Success}))
        << "a late report still counts; the time-out fires once";
}

TEST_F(MoPubProviderTest, AReportInTimeStopsTheTimeOutAndAProviderThatIsGoneDropsIt) {
    auto provider = Make();
    Start(*provider);
    ASSERT_TRUE(Sdk()->WaitIdle());
    Seconds(11.0);
    EXPECT_EQ(reports.Statuses(), std::vector<InitializationStatus>{InitializationStatus::Success});

    Sdk()->SetConsentMode(Plugin::ConsentMode::Never);
    // This provider has no listener; a time-out that still fired for it would show as an error in
    // the log, as in the test before.
    auto gone = std::make_shared<Provider>(nullptr);
    Start(*gone);
    gone.reset();
    Seconds(11.0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MoPubProviderTest, TheServicesInitializerGivesConsentAndHearsTheStatusAsTheCombinedReport) {
    std::vector<InitializationStatus> combined;
    auto initializer = std::make_shared<Composite>();
    initializer->AddOnInitialized([&combined](InitializationStatus status) { combined.push_back(status); });
    auto provider = Make();
    initializer->Initialize({provider});
    ASSERT_TRUE(FramesUntil([&] { return !combined.empty(); }));
    EXPECT_EQ(combined, std::vector<InitializationStatus>{InitializationStatus::Success});
    EXPECT_EQ(Sdk()->Consent(), true) << "no privacy manager: the player's consent counts as given";
}

TEST_F(MoPubProviderTest, TheConsentFlagItselfGoesToTheSdk) {
    auto provider = Make();
    Start(*provider, false);
    EXPECT_EQ(Sdk()->Consent(), false);
}

TEST_F(MoPubProviderTest, OneModulePerFormatEntryAndAnUnknownFormatIsRefused) {
    AddModule(AdModule::RewardedVideo, "rv");
    AddModule(AdModule::Banner, "b1");
    AddModule(AdModule::Interstitial, "i");
    AddModule(AdModule::Banner, "b2");
    // A null record means that the modules come from the settings asset alone, in the order of its
    // entries, and two banner entries give two modules. The list is copied out, as the provider is
    // a temporary that ends with this statement.
    const auto modules = Provider(nullptr).SupportedAdsModules();
    Strings types;
    for (const auto& module : modules) {
        types.push_back(module->GetType().Name());
    }
    EXPECT_EQ(types, (Strings{"MoPubRewardedVideoModuleImplementor", "MoPubBannerModuleImplementor",
                              "MoPubInterstitialModuleImplementor", "MoPubBannerModuleImplementor"}));
    EXPECT_TRUE(Provider(MoPubSettings()).SupportedAdsModules().empty());

    try {
        // The format is checked in the constructor, so no provider exists after the error.
        Provider provider(
            MoPubSettings({std::make_shared<QxMoPubSettings::ModuleInfo>(AdModule::None, "x")}, nullptr, false, {}));
        FAIL() << "no error";
    } catch (const Runtime::NotImplementedError& error) {
        EXPECT_STREQ(error.what(), "Module None not implemented in MoPub");
    }
}

TEST_F(MoPubProviderTest, RemoteAdUnitIdsAreAppliedAtTheStartAndOnlyWhereTheyAreNotEmpty) {
    AddModule(AdModule::RewardedVideo, "rv-asset");
    AddModule(AdModule::Interstitial, "inter-asset");
    AddModule(AdModule::Banner, "banner-asset");
    auto keys = std::make_shared<MoPubAbTestKeysData>();
    auto provider = Make(keys);
    // The A/B-test service fills the record after the provider was made and before it starts.
    keys->moPubInterstitialModuleId = "inter-remote";
    keys->moPubBannerModuleId = "";
    Start(*provider);
    ASSERT_EQ(Sdk()->Inits().size(), 1U);
    // The interstitial's remote id takes the place of the asset's, the other two stay, and the
    // order of the modules is kept.
    EXPECT_EQ(Sdk()->Inits()[0].adUnitIds,
              (Platform::Java::JavaStringArray{"rv-asset", "inter-remote", "banner-asset"}));

    ResetStatics();
    // After the reset a new asset is registered, as `settings` still points at the one with the
    // three modules above.
    settings = Engine::ScriptableObject::CreateInstance<QxMoPubSettings>();
    Engine::Resources::AddAsset("QxMoPubSettings", settings);
    AddModule(AdModule::Banner, "asset");
    Provider withSettings(QxMoPubSettings::GetMoPubSettings());
    Start(withSettings);
    EXPECT_EQ(QxMoPubSettings::ModuleInfos(), settings->OwnModuleInfos()) << "no keys: the asset stays as it is";
}

TEST_F(MoPubProviderTest, ModulesAskTheSdkAtEveryReadAndRefuseToBeToldTheirReadiness) {
    AddModule(AdModule::RewardedVideo, "rv");
    auto provider = Make();
    // Casting to a reference throws std::bad_cast if the first module is of another type, which
    // ends the test as a failure.
    auto& video = dynamic_cast<MoPubRewardedVideoModuleImplementor&>(*provider->SupportedAdsModules()[0]);
    Start(*provider);
    Deliver();
    EXPECT_TRUE(video.IsVideoAvailable());
    EXPECT_TRUE(video.IsVideoAvailable());
    // Two reads, two calls: the answer is not kept, and neither the start nor the delivery asks on
    // its own.
    EXPECT_EQ(Sdk()->CallsOf("QxMoPubManagerIsVideoAvailable").size(), 2U);
    EXPECT_THROW(video.SetIsVideoAvailable(true), Runtime::NotImplementedError);
}

TEST_F(MoPubProviderTest, TheSdksReportsReachOnlyTheModulesOfTheirFormatAsModuleEvents) {
    AddModule(AdModule::RewardedVideo, "rv-unit");
    AddModule(AdModule::Banner, "banner-unit");
    auto provider = Make();
    const auto modules = provider->SupportedAdsModules();
    // All modules get the same listeners and share one list, so a report that also reached the
    // module of the other format would add a second line.
    Strings events;
    for (const auto& module : modules) {
        module->AddOnAdRespond([&](Modules::Advertising::IEventAds::Provider& owner, AdModule format, int /*delay*/,
                                   AdActionResultType result, const std::string& /*error*/, const std::string& id) {
            EXPECT_EQ(&owner, provider.get());
            events.push_back("respond " + Runtime::EnumName(format) + " " + Runtime::EnumName(result) + " " + id);
        });
        module->AddOnAdShow([&](Modules::Advertising::IEventAds::Provider& /*owner*/, AdModule format,
                                AdActionResultType result, int /*delay*/, const std::string& /*error*/,
                                const std::string& /*id*/) {
            events.push_back("show " + Runtime::EnumName(format) + " " + Runtime::EnumName(result));
        });
        module->AddOnImpressionDataReceive([&](Modules::Advertising::IEventAds::Provider& /*owner*/, AdModule format,
                                               const std::string& /*json*/, const std::string& /*id*/, float revenue) {
            events.push_back("impression " + Runtime::EnumName(format) + " " + std::to_string(revenue));
        });
        module->AddOnAdHide([&](Modules::Advertising::IEventAds::Provider& /*owner*/, AdModule format,
                                AdActionResultType result, const std::string& /*error*/, const std::string& /*id*/) {
            events.push_back("hide " + Runtime::EnumName(format) + " " + Runtime::EnumName(result));
        });
        module->AddOnAdClick(
            [&](Modules::Advertising::IEventAds::Provider& /*owner*/, AdModule format, const std::string& id) {
                events.push_back("click " + Runtime::EnumName(format) + " " + id);
            });
        module->AddOnAdExpire([&](Modules::Advertising::IEventAds::Provider& /*owner*/, AdModule format, int delay,
                                  const std::string& /*id*/) {
            events.push_back("expire " + Runtime::EnumName(format) + " " + std::to_string(delay));
        });
    }
    Start(*provider);
    Deliver();
    EXPECT_EQ(events, (Strings{"respond RewardedVideo Success rv-unit", "respond Banner Success banner-unit"}));

    events.clear();
    dynamic_cast<MoPubRewardedVideoModuleImplementor&>(*modules[0]).ShowVideo("ignored");
    Deliver();
    // The revenue 0.0015 is printed with the six decimals of std::to_string. The last line comes
    // from the SDK loading the next video once this one is hidden.
    EXPECT_EQ(events, (Strings{"show RewardedVideo Success", "impression RewardedVideo 0.001500",
                               "hide RewardedVideo Success", "respond RewardedVideo Success rv-unit"}));

    events.clear();
    // 4 is the number of the banner format. The manager is called directly here, so the events
    // come at once, without frames.
    QxMoPubManager::AdClick(4, "banner-unit");
    QxMoPubManager::AdExpire(4, 30, "banner-unit");
    EXPECT_EQ(events, (Strings{"click Banner banner-unit", "expire Banner 30"}));
}

TEST_F(MoPubProviderTest, AModuleThatIsGoneHearsNoMoreReports) {
    AddModule(AdModule::Interstitial, "i");
    {
        Provider provider(nullptr);
        // One module, one handler on the manager's static event. It has to leave with the
        // provider, or the event would keep calling into a module that no longer exists.
        EXPECT_EQ(QxMoPubManager::OnMoPubAdShow().Count(), 1U);
    }
    EXPECT_EQ(QxMoPubManager::OnMoPubAdShow().Count(), 0U);
    // With no handler left the report goes nowhere; the test passes if the call returns.
    QxMoPubManager::AdShow(2, 1, 0, "", "i");
}

} // namespace
} // namespace MediationTests
