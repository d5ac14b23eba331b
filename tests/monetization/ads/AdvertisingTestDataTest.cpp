// The in-game ad values, the reward settings and the ready-made player facts, as the A/B-test service fills
// and the manager reads them.

#include "tests/monetization/ads/AdsFixture.h"

#include "engine/json/JsonValue.h"
#include "framework/ioc/EventDispatcher.h"
#include "framework/runtime/abstraction/IPrivacyManager.h"
#include "framework/runtime/abstraction/PrivacyEvents.h"
#include "monetization/abtest/AbTestDataEntry.h"
#include "monetization/abtest/AbTestServiceUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace AdsTests {
namespace {

using Modules::Advertising::AdsNecessaryInfoServiceImplementation;
using Modules::Advertising::AdsRewardedVideoPlacementsController;

// A fresh object has had no remote fill, so each getter here returns the value the class itself
// starts with. A changed default fails this test even when the fill still works.
TEST(DefaultAdvertisingTestDataTest, HoldsTheFifteenDefaults) {
    const DefaultAdvertisingTestData data;
    // The whole map is compared, so a missing format, an additional one or a changed interval all
    // fail here.
    EXPECT_EQ(data.advertisingAvailabilityEventInfo(),
              (std::map<AdModule, float>{
                  {AdModule::RewardedVideo, 10.0F}, {AdModule::Interstitial, 15.0F}, {AdModule::Banner, 5.0F}}));
    EXPECT_EQ(data.minLevelForBannerShowing(), 0);
    EXPECT_EQ(data.minLevelForInterstitialShowing(), 0);
    EXPECT_EQ(data.delayBetweenInterstitials(), 30.0F);
    EXPECT_TRUE(data.isNeedShowInterstitialBeforeResult());
    EXPECT_FALSE(data.isNeedShowInterstitialAfterResult());
    EXPECT_TRUE(data.isNeedShowInterstitialAfterBackground());
    EXPECT_TRUE(data.isNeedShowInactivityInterstitial());
    EXPECT_EQ(data.delayBetweenInactivityInterstitials(), 60.0F);
    EXPECT_FALSE(data.isNeedShowSettingsOpenInterstitials());
    EXPECT_FALSE(data.isNeedShowSettingsCloseInterstitials());
    EXPECT_FALSE(data.isNeedShowGalleryOpenInterstitials());
    EXPECT_FALSE(data.isNeedShowGalleryCloseInterstitials());
    EXPECT_FALSE(data.isNeedShowInGameRestartInterstitial());
    EXPECT_TRUE(data.isNeedShow9ChestInterstitial());
}

// The A/B fill matches remote keys to the member names; the interval map is keyed by format name.
TEST(DefaultAdvertisingTestDataTest, TheAbTestFillSetsMembersByName) {
    // The fill writes into this same object, so what the getters return afterwards is a mix of
    // remote values and the defaults left standing.
    auto data = std::make_shared<DefaultAdvertisingTestData>();
    const AbTest::AbTestDataEntry entry = AbTest::AbTestDataEntry::Of(data);
    const Engine::Json::JsonSerializer serializer(AbTest::AbTestServiceUtils::CreateAdvancedJsonSerializerSettings());
    // Five keys go in and four have a member to land in; unknownKey has none and must pass without
    // an error. The JSON integers 45 and 2 end up in float values, while 3 stays an int.
    entry.fill(*data, serializer.Parse(R"({"delayBetweenInterstitials": 45, "isNeedShowInterstitialAfterResult": true,
                                    "minLevelForBannerShowing": 3, "advertisingAvailabilityEventInfo": {"Banner": 2},
                                    "unknownKey": 1})"),
               serializer);
    EXPECT_EQ(data->delayBetweenInterstitials(), 45.0F);
    EXPECT_TRUE(data->isNeedShowInterstitialAfterResult());
    EXPECT_EQ(data->minLevelForBannerShowing(), 3);
    // The map is replaced, not merged: the defaults for RewardedVideo (10) and Interstitial (15)
    // are gone and only Banner is left, at 2 instead of 5. Remote data that names one format thus
    // drops the intervals of the others.
    EXPECT_EQ(data->advertisingAvailabilityEventInfo(), (std::map<AdModule, float>{{AdModule::Banner, 2.0F}}));
    EXPECT_TRUE(data->isNeedShowInterstitialBeforeResult()) << "keys the remote data left out keep their value";
}

// Remote reward settings that leave out a member or send null read as absent, which the offers take from the
// defaults.
TEST(RewardSettingsTest, MissingAndNullMembersReadAsAbsent) {
    // The settings are the same ones the A/B fill test uses, so both tests read JSON under the
    // same rules.
    const Engine::Json::JsonSerializer serializer(AbTest::AbTestServiceUtils::CreateAdvancedJsonSerializerSettings());
    const auto settings = serializer.Deserialize<AdsRewardedVideoPlacementsController::RewardSettings>(
        R"({"rewardedMain": null, "rewardValue": 7})");
    // rewardedMain is sent as null and rewardedLoop is not sent at all; both must give an empty
    // value rather than a zero or an exception.
    EXPECT_FALSE(settings.rewardedMain.has_value());
    EXPECT_FALSE(settings.rewardedLoop.has_value());
    EXPECT_EQ(settings.rewardValue, 7.0F);
}

// A privacy manager reduced to one flag. Changing the flag raises no event, so a test that needs
// the deletion announced has to dispatch it as well.
class FakePrivacy final : public Modules::General::Abstraction::IPrivacyManager {
public:
    BRINDLE_OBJECT(FakePrivacy)
    bool deleted = false;
    bool IsPrivacyButtonAvailable() const override { return false; }
    bool WasPersonalDataDeleted() const override { return deleted; }
    void SetWasPersonalDataDeleted(bool value) override { deleted = value; }
    void GetTermsAndPolicyURI(TermsAndPolicyCallback) override {}
};
BRINDLE_TYPE(FakePrivacy, "AdsTests", "FakePrivacy", Bases<Modules::General::Abstraction::IPrivacyManager>);

// The order matters: the fallbacks are read before a privacy manager is registered, then a second
// facts object is checked against the fake one.
TEST_F(AdsTest, TheReadyMadePlayerFactsFallBackWithoutManagersAndFollowThePrivacyManager) {
    // The dispatcher is reached through static calls and outlives a single test, so it is reset
    // here and again at the end. The checks between are EXPECTs, which do not return early, so a
    // failed one still reaches the closing reset.
    Modules::General::EventDispatcher::ResetForTests();
    {
        // The inner scope ends this object before the service exists. With nothing to ask, the
        // level reads -1 and the deletion flag reads false.
        AdsNecessaryInfoServiceImplementation facts;
        EXPECT_EQ(facts.CurrentPlayerLevel(), -1);
        EXPECT_FALSE(facts.IsPersonalDataDeleted());
    }
    auto privacy = std::make_shared<FakePrivacy>();
    Services::CreateServiceSingleton<Modules::General::Abstraction::IPrivacyManager, FakePrivacy>(privacy);
    AdsNecessaryInfoServiceImplementation facts;
    int detected = 0;
    // The handler is added to the facts object, not to the dispatcher, so it runs only if the
    // facts object passes the dispatched event on.
    facts.AddOnPersonalDataDeletingDetect(
        Modules::General::Abstraction::IAdvertisingNecessaryInfo::PersonalDataDeletingHandler(
            [&detected] { ++detected; }));
    // The flag changes after facts was built, so a value cached at construction would still read
    // false on the next line.
    privacy->deleted = true;
    EXPECT_TRUE(facts.IsPersonalDataDeleted());
    Modules::General::EventDispatcher::Dispatch<Modules::General::Abstraction::PrivacyPersonalDataDeletingDetected>(
        std::make_shared<const Modules::General::Abstraction::PrivacyPersonalDataDeletingDetected>());
    // Exactly one call is expected, and by the time Dispatch has returned: nothing here waits or
    // pumps a queue.
    EXPECT_EQ(detected, 1);
    Modules::General::EventDispatcher::ResetForTests();
}

} // namespace
} // namespace AdsTests
