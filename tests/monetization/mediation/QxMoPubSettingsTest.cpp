/*
 * Checks how the ad settings asset, the remote A/B test keys and the platform combine into the
 * adapters configuration and the ad unit ids. Tests fill the fixture's settings object or load one
 * from content, optionally lay a keys object over it, then read the result through the static
 * calls of QxMoPubSettings and QxMoPubManager. Those calls work on process-wide state, so a test
 * that swaps the asset resets that state first. The keys are optional values: an unset one leaves
 * the asset's value alone, and so does an empty id or key string, while an explicit false or an
 * empty zone list replaces it.
 */
#include "tests/monetization/mediation/MediationFixture.h"

#include "engine/core/Application.h"
#include "engine/json/JsonReader.h"
#include "monetization/abtest/AbTestDataEntry.h"
#include "monetization/abtest/AbTestServiceUtils.h"
#include "monetization/mediation/MoPubAbTestKeysData.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace MediationTests {
namespace {

using Modules::MoPub::AdColonyMoPubAdapter;
using Modules::MoPub::AdMobMoPubAdapter;
using Modules::MoPub::ApplovinMoPubAdapter;
using Modules::MoPub::ChartboostMoPubAdapter;
using Modules::MoPub::MoPubAbTestKeysData;
using Modules::MoPub::MoPubAdapterType;

class QxMoPubSettingsTest : public MediationTest {
protected:
    // The adapters configuration of the asset's snapshot, parsed.
    static nlohmann::ordered_json Configuration() {
        // The ordered type keeps the members as they stand in the text. Plain nlohmann::json would
        // sort them by name, and the order could no longer be checked.
        return nlohmann::ordered_json::parse(
            QxMoPubManager::AdaptersConfiguration(QxMoPubSettings::GetMoPubSettings()));
    }
    // Names come back in document order, so comparing them with a list checks the order of the
    // networks as well as their presence.
    static Strings Members(const nlohmann::ordered_json& json) {
        Strings names;
        for (const auto& [name, value] : json.items()) {
            names.push_back(name);
        }
        return names;
    }
};

TEST_F(QxMoPubSettingsTest, TheConfigurationHoldsTheSelectedNetworksThatServeAConfiguredFormat) {
    struct Case {
        MoPubAdapterType types;
        std::vector<AdModule> formats;
        Engine::RuntimePlatform platform;
        Strings members;
    };
    const std::string p = "com.mopub.mobileads.";
    const Strings allOnAndroid = {
        p + "AdColonyAdapterConfiguration",          p + "GooglePlayServicesAdapterConfiguration",
        p + "AppLovinAdapterConfiguration",          p + "ChartboostAdapterConfiguration",
        p + "FacebookAdapterConfiguration",          p + "IronSourceAdapterConfiguration",
        p + "EngineAdsAdapterConfiguration",         p + "VungleAdapterConfiguration",
        p + "PangolinAudienceAdAdapterConfiguration"};
    // Adapter types are bit flags. 130 is 128 + 2, which selects Vungle (128) and AdMob (2). The
    // expected members follow the configuration's own order, not the order of the formats.
    const Case cases[] = {
        // Mintegral has no configuration class on Android: it is left out rather than keyed by "".
        {MoPubAdapterType::All, {AdModule::RewardedVideo}, Engine::RuntimePlatform::Android, allOnAndroid},
        {static_cast<MoPubAdapterType>(130),
         {AdModule::Interstitial},
         Engine::RuntimePlatform::Android,
         {p + "GooglePlayServicesAdapterConfiguration", p + "VungleAdapterConfiguration"}},
        // A banner alone leaves out the networks that serve only full-screen ads.
        {MoPubAdapterType::All,
         {AdModule::Banner},
         Engine::RuntimePlatform::Android,
         {p + "AdColonyAdapterConfiguration", p + "GooglePlayServicesAdapterConfiguration",
          p + "AppLovinAdapterConfiguration", p + "FacebookAdapterConfiguration", p + "EngineAdsAdapterConfiguration",
          p + "VungleAdapterConfiguration"}},
        {MoPubAdapterType::Mintegral,
         {AdModule::Banner},
         Engine::RuntimePlatform::LinuxPlayer,
         {"MintegralAdapterConfiguration"}},
        {MoPubAdapterType::All, {}, Engine::RuntimePlatform::Android, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.types));
        // Each row needs a fresh asset. The old statics go first, then the new object is
        // registered under the asset's name, and only then are modules added, so no format of the
        // previous row remains.
        ResetStatics();
        settings = Engine::ScriptableObject::CreateInstance<QxMoPubSettings>();
        Engine::Resources::AddAsset("QxMoPubSettings", settings);
        settings->SetAdapterTypes(test.types);
        for (const AdModule format : test.formats) {
            AddModule(format, "id");
        }
        // The class names depend on the platform: Android names carry the com.mopub.mobileads
        // prefix, while on LinuxPlayer Mintegral is keyed by its bare class name.
        Engine::Application::SetPlatform(test.platform);
        EXPECT_EQ(Members(Configuration()), test.members);
        // A null document would also yield no member names, so the text itself is compared to make
        // sure an empty selection is still written as an object.
        if (test.members.empty()) {
            EXPECT_EQ(QxMoPubManager::AdaptersConfiguration(QxMoPubSettings::GetMoPubSettings()), "{}");
        }
    }
    // The custom names come from the selection alone, whatever the formats.
    EXPECT_EQ(QxMoPubSettings::CustomAdaptersName(),
              Strings{"com.mopub.mobileads.PangolinAudienceAdAdapterConfiguration"});
}

TEST_F(QxMoPubSettingsTest, RemoteKeysReplaceNonEmptyValuesAndTheAdMobFlagOnlyWhenTheManifestNamedIt) {
    // The second AdMob argument is the npa flag, which the configuration writes as the text "1" or
    // "0" and not as a JSON boolean.
    settings->adMobMoPubAdapter = std::make_shared<AdMobMoPubAdapter>("asset-app", true);
    settings->applovinMoPubAdapter = std::make_shared<ApplovinMoPubAdapter>("asset-sdk-key");
    settings->chartboostMoPubAdapter = std::make_shared<ChartboostMoPubAdapter>("cb-app", "cb-signature");
    AddModule(AdModule::Interstitial, "id");
    const std::string adMob = "com.mopub.mobileads.GooglePlayServicesAdapterConfiguration";
    const std::string applovin = "com.mopub.mobileads.AppLovinAdapterConfiguration";
    const std::string chartboost = "com.mopub.mobileads.ChartboostAdapterConfiguration";

    auto json = Configuration();
    EXPECT_EQ(json[adMob], (nlohmann::ordered_json{{"appid", "asset-app"}, {"npa", "1"}}));
    EXPECT_EQ(json[applovin], (nlohmann::ordered_json{{"sdk_key", "asset-sdk-key"}}));
    EXPECT_EQ(json[chartboost], (nlohmann::ordered_json{{"appId", "cb-app"}, {"appSignature", "cb-signature"}}));

    // Only two keys are set, one of them to an empty string. The Chartboost keys and the AdMob
    // flag stay unset, so those values must still come from the asset.
    auto keys = std::make_shared<MoPubAbTestKeysData>();
    keys->adMobMoPubAdapterApplicationId = "";
    keys->applovinMoPubAdapterSdkKey = "remote-sdk-key";
    QxMoPubSettings::SetAbTestKeysData(keys);
    json = Configuration();
    EXPECT_EQ(json[adMob], (nlohmann::ordered_json{{"appid", "asset-app"}, {"npa", "1"}}))
        << "an empty remote id and an absent remote flag leave the asset's values";
    EXPECT_EQ(json[applovin]["sdk_key"], "remote-sdk-key");
    EXPECT_EQ(json[chartboost]["appSignature"], "cb-signature");

    // The keys object is changed after it was handed over and is not set again. The next
    // configuration must see the new values, because the settings share the object instead of
    // copying it.
    keys->adMobMoPubAdapterApplicationId = "remote-app";
    // An explicit false counts as a value: npa goes from "1" to "0". Testing the flag for truth
    // instead of presence would lose this change.
    keys->adMobMoPubAdapterNpa = false;
    json = Configuration();
    EXPECT_EQ(json[adMob], (nlohmann::ordered_json{{"appid", "remote-app"}, {"npa", "0"}}));
}

TEST_F(QxMoPubSettingsTest, ZoneIdsAreOneEscapedJsonArrayTextAndAnEmptyRemoteArrayWins) {
    struct Case {
        std::vector<std::string> own;
        std::optional<std::vector<std::string>> remote;
        std::string text;
    };
    // With no remote list the adapter's own ids are used. A remote list that is present wins even
    // when empty, so own ids z1 and z2 with an empty remote list give "[]". That differs from the
    // remote strings, where empty means no change.
    const Case cases[] = {
        {{"z1", "z2"}, std::nullopt, R"(["z1","z2"])"},
        {{"z1"}, std::nullopt, R"(["z1"])"},
        {{}, std::nullopt, "[]"},
        {{"z1", "z2"}, std::vector<std::string>{}, "[]"},
        {{"own"}, std::vector<std::string>{"r1"}, R"(["r1"])"},
        // A quote or backslash stays inside its string: the text is still an array of the ids.
        {{R"(a","b)", R"(c\)"}, std::nullopt, R"(["a\",\"b","c\\"])"},
    };
    // In the last row the first id is a","b. Written without escapes it would read as two ids, so
    // the parse below must give back exactly the two strings that went in.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        AdColonyMoPubAdapter adapter("app", test.own);
        if (test.remote) {
            adapter.AbTestKeysData = std::make_shared<MoPubAbTestKeysData>();
            adapter.AbTestKeysData->adColonyMoPubAdapterAllZoneIds = test.remote;
        }
        EXPECT_EQ(adapter.ZoneIdsText(), test.text);
        // The dictionary holds the zone ids as a string that contains JSON, so it takes a parse of
        // its own to get the array back.
        const auto ids = nlohmann::json::parse(*adapter.AdapterDictionaryInfo().Find("allZoneIds"));
        EXPECT_EQ(ids.get<std::vector<std::string>>(), test.remote.value_or(test.own));
    }
    // The text is ["z1","z2"] without spaces: two brackets, one comma and two quoted ids of four
    // characters make 11.
    EXPECT_EQ(AdColonyMoPubAdapter("a", {"z1", "z2"}).ZoneIdsText().size(), 11U);
}

TEST_F(QxMoPubSettingsTest, RemoteAdUnitIdsReplaceTheSharedEntriesWhereTheyAreNotEmpty) {
    AddModule(AdModule::RewardedVideo, "rv-asset");
    AddModule(AdModule::Interstitial, "inter-asset");
    AddModule(AdModule::Banner, "banner-asset");
    // Taken before the remote keys exist, to show below that they reach snapshots already handed
    // out.
    const auto before = QxMoPubSettings::GetMoPubSettings();
    EXPECT_EQ(QxMoPubSettings::ModuleInfos(), settings->OwnModuleInfos());

    auto keys = std::make_shared<MoPubAbTestKeysData>();
    // One id is replaced, one is empty and the banner's is unset. The last two must both fall back
    // to the asset's ids, with the order of the modules unchanged.
    keys->moPubRewardedVideoModuleId = "rv-remote";
    keys->moPubInterstitialModuleId = "";
    QxMoPubSettings::SetAbTestKeysData(keys);
    EXPECT_EQ(QxMoPubSettings::ModuleIds(), (Strings{"rv-remote", "inter-asset", "banner-asset"}));
    EXPECT_EQ(before.GetModuleIds(), (Strings{"rv-remote", "inter-asset", "banner-asset"}))
        << "an earlier snapshot shares the entries";
    // The modules are flags: 1 for rewarded video, 2 for interstitial and 4 for banner add up to
    // 7.
    EXPECT_EQ(QxMoPubSettings::AllSelectedModules(), 7);
    // Every selected adapter must hold the same keys object, not an equal copy, since a later
    // change to the keys has to reach them all.
    for (const auto& [name, adapter] : QxMoPubSettings::SelectedAdapters()) {
        EXPECT_EQ(adapter->AbTestKeysData, keys) << name;
    }
}

TEST_F(QxMoPubSettingsTest, TheAssetIsReadFromContentWithItsNetworksAndTheShippedOneLoads) {
    // Both resets are needed: one drops the registered assets, the other the settings instance
    // already found. Otherwise the fixture's object would answer instead of the file.
    Engine::Resources::Reset();
    QxMoPubSettings::ResetForTests();
    Engine::Resources::AddFile("QxMoPubSettings.json", R"({"dataAsset": "Modules.MoPub.QxMoPubSettings", "fields": {
        "moduleInfos": [{"module": "Banner", "moduleId": "b"}],
        "bannerSettings": {"sizeType": "BaneerType_Custom", "position": "TopRight", "customBannerSize": [300, 40]},
        "moPubAdapterTypes": 3,
        "adColonyMoPubAdapter": {"appId": "colony", "allZoneIds": ["z1"]},
        "adMobMoPubAdapter": {"applicationId": "mob", "npa": true}}})");
    EXPECT_EQ(QxMoPubSettings::ModuleIds(), Strings{"b"});
    EXPECT_EQ(QxMoPubSettings::BannerSettings()->position,
              Modules::MoPub::MoPubBannerSettings::MoPubBannerPosition::TopRight);
    // Type 3 is 1 + 2, AdColony and AdMob, so two entries are expected. The zone ids appear as an
    // escaped string inside the JSON, and npa as "1".
    EXPECT_EQ(QxMoPubManager::AdaptersConfiguration(QxMoPubSettings::GetMoPubSettings()),
              R"({"com.mopub.mobileads.AdColonyAdapterConfiguration":{"appId":"colony","allZoneIds":"[\"z1\"]"},)"
              R"("com.mopub.mobileads.GooglePlayServicesAdapterConfiguration":{"appid":"mob","npa":"1"}})");

    Engine::Resources::Reset();
    QxMoPubSettings::ResetForTests();
    // Without the variable the current directory is taken as the source root, so the test then has
    // to be started from there.
    const char* source = std::getenv("BRINDLE_SOURCE_DIR");
    Engine::Resources::SetRootDirectory(std::string(source != nullptr ? source : ".") + "/assets/Resources");
    ASSERT_TRUE(QxMoPubSettings::DoesInstanceExist());
    EXPECT_EQ(QxMoPubSettings::Modules(),
              (std::vector<AdModule>{AdModule::RewardedVideo, AdModule::Interstitial, AdModule::Banner}));
    // The selection counts 10 networks, one more than the Android configuration of all types
    // above, because Mintegral is selected even where it has no configuration class.
    EXPECT_EQ(QxMoPubSettings::SelectedAdapters().Size(), 10U);
}

TEST_F(QxMoPubSettingsTest, TheAbTestFillSetsOnlyTheKeysTheManifestNames) {
    auto keys = std::make_shared<MoPubAbTestKeysData>();
    const AbTest::AbTestDataEntry entry = AbTest::AbTestDataEntry::Of(keys);
    // The fill writes into the given keys object. A key it doesn't know, such as unknownKey, is
    // passed over without failing the rest.
    entry.fill(*keys,
               Engine::Json::JsonReader::Parse(
                   R"({"adMobMoPubAdapterNpa": false, "moPubBannerModuleId": "banner-remote",
                       "adColonyMoPubAdapterAllZoneIds": ["z1", "z2"], "unknownKey": 1})"),
               AbTest::AbTestServiceUtils::CreateDefaultJsonSerializer(
                   AbTest::AbTestServiceUtils::CreateAdvancedJsonSerializerSettings()));
    // An unset optional doesn't compare equal to false, so this also proves that the flag was
    // really filled.
    EXPECT_EQ(keys->adMobMoPubAdapterNpa, false);
    EXPECT_EQ(keys->moPubBannerModuleId, "banner-remote");
    EXPECT_EQ(keys->adColonyMoPubAdapterAllZoneIds, (Strings{"z1", "z2"}));
    EXPECT_FALSE(keys->moPubRewardedVideoModuleId.has_value());
    EXPECT_FALSE(keys->applovinMoPubAdapterSdkKey.has_value());
}

} // namespace
} // namespace MediationTests
