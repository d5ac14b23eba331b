/*
 * Checks the AppsFlyer back end and its static manager against a plug-in that records the calls
 * meant for the SDK. An event sent to the hub goes through the back end to the plug-in and may
 * still be under way when the send returns, so the tests call Flush before they read what arrived.
 * Consent has to be set before the start, and the started state belongs to the manager, not to one
 * back end.
 */
#include "tests/monetization/analytics/AnalyticsFixture.h"

#include "monetization/analytics/appsflyer/AppsFlyerAnalyticsServiceImplementor.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerManager.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerSettings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace AnalyticsTests {
namespace {

using Modules::AppsFlyer::AppsFlyerAnalyticsServiceImplementor;
using Modules::AppsFlyer::AppsFlyerSettings;
using Modules::AppsFlyer::QxAppsFlyerManager;
using Platform::Java::JavaStringArray;
using Strings = std::vector<std::string>;

class AppsFlyerBridgeTest : public AnalyticsTest {
protected:
    std::shared_ptr<AppsFlyerAnalyticsServiceImplementor> backEnd =
        std::make_shared<AppsFlyerAnalyticsServiceImplementor>(AppsFlyerSettings("app.id", "secret-key-1234", true));

    // The names of the rich events that reached the SDK.
    static Strings SdkNames() {
        Strings names;
        for (const auto& event : Plugin()->RichEvents()) {
            names.push_back(event.name);
        }
        return names;
    }
};

// Status 1 is the one that completes; 2 and 0 end in a warning, and then even the tracker's
// session start does not reach the SDK.
TEST_F(AppsFlyerBridgeTest, TheStartUpGivesConsentStartsTheSdkAndReportsItsRealStatus) {
    struct Case {
        std::int32_t sdkStatus;
        std::string outcome;
        bool eventsReachTheSdk;
    };
    for (const Case& test :
         {Case{1, "complete", true}, Case{2, "error(Warning)", false}, Case{0, "error(Warning)", false}}) {
        SCOPED_TRACE(test.sdkStatus);
        // The manager remembers that it was started and ignores a second request, so without the
        // reset the second and third status would go unused.
        ResetStatics();
        Plugin()->SetEventLog(nullptr);
        Plugin()->SetInitStatus(test.sdkStatus);
        hub = std::make_shared<Hub>();
        backEnd = std::make_shared<AppsFlyerAnalyticsServiceImplementor>(AppsFlyerSettings("a", "key", true));
        EXPECT_EQ(RegisterHub({backEnd}), test.outcome);
        EXPECT_EQ(Plugin()->Consent(), true);
        ASSERT_EQ(Plugin()->CallsOf("QxAppsFlyerInit").size(), 1U);
        // The key and the flag of the settings arrive as the first two arguments; std::get throws
        // if one has another type.
        const auto arguments = Plugin()->CallsOf("QxAppsFlyerInit")[0].arguments;
        EXPECT_EQ(std::get<std::string>(arguments[0]), "key");
        EXPECT_EQ(std::get<bool>(arguments[1]), true);
        // Lets events under way arrive first; without it an empty list would prove nothing in the
        // two warning cases.
        backEnd->Flush();
        EXPECT_EQ(SdkNames(), test.eventsReachTheSdk ? Strings{"session_start"} : Strings{});
    }
}

TEST_F(AppsFlyerBridgeTest, AStartBeforeConsentIsRefusedAndLoggedAndALaterStartRuns) {
    Engine::Debug::SetIsDebugBuild(false); // the mistake is written in every build
    QxAppsFlyerManager::Initialize(AppsFlyerSettings("a", "k", false));
    EXPECT_FALSE(QxAppsFlyerManager::IsInitializationStarted());
    EXPECT_EQ(Errors(), Strings{"You should call SetUserConsent method before Initialize!"});
    EXPECT_EQ(Plugin()->Inits(), 0);

    // A refusal is an answer too: the start asks whether consent was specified, not whether it was
    // given.
    QxAppsFlyerManager::SetUserConsent(false);
    QxAppsFlyerManager::Initialize(AppsFlyerSettings("a", "k", false));
    QxAppsFlyerManager::Initialize(AppsFlyerSettings("a", "k", false)); // a second request does nothing
    EXPECT_TRUE(QxAppsFlyerManager::IsInitializationStarted());
    EXPECT_EQ(Plugin()->Consent(), false);
    EXPECT_EQ(Plugin()->Inits(), 1);
}

// The first Initialize fails for want of consent. The manager is then started directly, past the
// back end, and the second Initialize finds it started and reports Success. Both reports come from
// the same back end, in that order.
TEST_F(AppsFlyerBridgeTest, ABackEndWithoutConsentReportsFailedAndOneAfterAnEarlierStartReportsSuccess) {
    std::vector<InitializationStatus> reports;
    backEnd->AddOnServiceInitialized(IInitializable::ServiceInitializedHandler(
        [&reports](IInitializable&, InitializationStatus status) { reports.push_back(status); }));
    backEnd->Initialize();
    backEnd->SetUserConsent(true);
    QxAppsFlyerManager::Initialize(AppsFlyerSettings("a", "k", false));
    backEnd->Initialize();
    EXPECT_EQ(reports,
              (std::vector<InitializationStatus>{InitializationStatus::Failed, InitializationStatus::Success}));
}

TEST_F(AppsFlyerBridgeTest, RichEventsCarryNoneEmptyOrEveryEntryInOrder) {
    auto entries = std::make_shared<Parameters>();
    entries->Insert("b", "2");
    entries->Insert("a", "1");
    // Null parameters become a count of 0 with no arrays, while an empty set becomes two arrays
    // without elements.
    QxAppsFlyerManager::LogRichEvent("none", nullptr);
    QxAppsFlyerManager::LogRichEvent("empty", std::make_shared<Parameters>());
    QxAppsFlyerManager::LogRichEvent("two", entries);
    // An event logged without a value still sends one entry, af_param_1 with an empty text.
    QxAppsFlyerManager::LogEvent("one", std::nullopt);
    const auto events = Plugin()->RichEvents();
    ASSERT_EQ(events.size(), 4U);
    EXPECT_EQ(events[0].count, 0);
    EXPECT_EQ(events[0].keys, std::nullopt);
    EXPECT_EQ(events[0].values, std::nullopt);
    EXPECT_EQ(events[1].keys, JavaStringArray{});
    EXPECT_EQ(events[1].values, JavaStringArray{});
    EXPECT_EQ(events[2].count, 2);
    EXPECT_EQ(events[2].keys, (JavaStringArray{"b", "a"}));
    EXPECT_EQ(events[2].values, (JavaStringArray{"2", "1"}));
    EXPECT_EQ(events[3].keys, JavaStringArray{"af_param_1"});
    EXPECT_EQ(events[3].values, JavaStringArray{""});
}

TEST_F(AppsFlyerBridgeTest, TheCampaignNameComesFromTheConversionOrIsAskedForWhileEmpty) {
    EXPECT_EQ(QxAppsFlyerManager::GetCampaignName(), "");
    EXPECT_EQ(QxAppsFlyerManager::GetCampaignName(), "");
    EXPECT_EQ(Plugin()->CallsOf("QxAppsFlyerGetCampaignName").size(), 2U);

    int conversions = 0;
    // Subscribed before the start, because the start brings the report.
    QxAppsFlyerManager::OnConversionDataReceived().Add(Runtime::Delegate<void()>([&conversions] { ++conversions; }));
    QxAppsFlyerManager::SetUserConsent(true);
    QxAppsFlyerManager::Initialize(AppsFlyerSettings("a", "k", false));
    ASSERT_TRUE(Plugin()->WaitIdle());
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(QxAppsFlyerManager::GetCampaignName(), "CommonxPromo");
    // Still 2: once the conversion has brought a name, the manager answers without asking the SDK;
    // the two earlier calls, with the name empty, had each asked.
    EXPECT_EQ(Plugin()->CallsOf("QxAppsFlyerGetCampaignName").size(), 2U);
}

TEST_F(AppsFlyerBridgeTest, EveryEventOfTheHubBecomesOneLineOfTheEventLog) {
    // The process id keeps test runs side by side out of each other's folder; the removal below
    // clears what an earlier process with the same number left.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brindle-analytics-log-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto log = std::make_shared<Platform::AnalyticsEventLog>(folder.string());
    // Set before registration so that the session start is logged as well.
    Plugin()->SetEventLog(log);
    ASSERT_EQ(RegisterHub({backEnd}), "complete");
    Modules::Analytics::CommonEvents::SendLevelStart(1, 1, "");
    Modules::Analytics::CommonEvents::SendLevelFinish(1, 30, Modules::Analytics::CommonEvents::LevelResult::Complete, 1,
                                                      "");
    backEnd->Flush();
    std::ifstream in(log->Path());
    Strings events;
    // A line is a JSON object of its own, so the file is parsed line by line; parse throws on a
    // broken one.
    for (std::string line; std::getline(in, line);) {
        events.push_back(nlohmann::json::parse(line)["event"]);
    }
    EXPECT_EQ(events, (Strings{"session_start", "level_start", "level_finish"}));
    std::filesystem::remove_all(folder);
}

TEST_F(AppsFlyerBridgeTest, TheSettingsAssetMasksTheKeyAndListsItsGradleLines) {
    EXPECT_EQ(Modules::AppsFlyer::QxAppsFlyerSettings::DependenciesGradleElements(),
              (Strings{"implementation 'com.appsflyer:af-android-sdk:5.4.0'",
                       "implementation 'com.android.installreferrer:installreferrer:1.1'"}));
    // Without an asset the texts are empty (with the asset warning).
    EXPECT_EQ(Modules::AppsFlyer::QxAppsFlyerSettings::MaskedDevKey(), "");
    // Unspecified is a state of its own, neither yes nor no, until SetUserConsent is called.
    EXPECT_EQ(QxAppsFlyerManager::IsConsentSpecified(), false);
}

} // namespace
} // namespace AnalyticsTests
