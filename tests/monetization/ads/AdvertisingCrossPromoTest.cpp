// The cross-promotion interstitial, dormant in this game (no such data or provider exists), as a game with
// both would meet it: its rule over the interstitials shown, the daily count and the block, and its show in
// place of the ordinary interstitial.

#include "tests/monetization/ads/AdsFixture.h"

#include "framework/data/CustomPrefs.h"
#include "framework/runtime/abstraction/ICrossPromoAdvertisingAbTestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AdsTests {
namespace {

using Modules::Advertising::CrossPromoController;
using Modules::General::Abstraction::AdActionResultType;

// Showing only raises a counter. Nothing is reported back by itself, so the test plays the ad's
// course with Invoke_OnAdShow and Invoke_OnAdHide.
class FakeCrossPromoModule final : public Modules::Advertising::CrossPromoModuleImplementor {
public:
    BRINDLE_OBJECT(FakeCrossPromoModule)
    using CrossPromoModuleImplementor::CrossPromoModuleImplementor;
    bool ready = true;
    int shows = 0;
    bool IsInterstitialAvailable() const override { return ready; }
    void SetIsInterstitialAvailable(bool value) override { ready = value; }
    void ShowInterstitial() override { ++shows; }
};

// A provider that offers a cross-promotion module besides the usual ones.
class CrossPromoProvider final : public FakeAdProvider {
public:
    BRINDLE_OBJECT(CrossPromoProvider)
    CrossPromoProvider() : FakeAdProvider("crosspromo") {}
    // The module is built with a reference to this provider; the FakeAdProvider part already
    // exists when member initialisers run.
    std::shared_ptr<FakeCrossPromoModule> crossPromo = std::make_shared<FakeCrossPromoModule>(*this);
    std::vector<std::shared_ptr<Modules::Advertising::IEventAds>> SupportedAdsModules() const override {
        std::vector<std::shared_ptr<Modules::Advertising::IEventAds>> modules = FakeAdProvider::SupportedAdsModules();
        // Put in front of the usual modules, which stay in the list, so the provider offers both
        // kinds of interstitial.
        modules.insert(modules.begin(), crossPromo);
        return modules;
    }
};
BRINDLE_TYPE(CrossPromoProvider, "AdsTests", "CrossPromoProvider", Bases<FakeAdProvider>);

// The getters read the members at each call, so a test can change a limit after the manager has
// started, as the first test does with maxPerDay.
class FakeCrossPromoData final : public Modules::General::Abstraction::ICrossPromoAdvertisingAbTestData {
public:
    BRINDLE_OBJECT(FakeCrossPromoData)
    int offset = 2;
    int maxPerDay = 2;
    int firstNumber = 2;
    int xPromoIntersititalPresentationOffset() const override { return offset; }
    void SetXPromoIntersititalPresentationOffset(int value) override { offset = value; }
    int xPromoInterstitialMaxPerDay() const override { return maxPerDay; }
    void SetXPromoInterstitialMaxPerDay(int value) override { maxPerDay = value; }
    int xPromoFirstInterstitialShowNumber() const override { return firstNumber; }
    void SetXPromoFirstInterstitialShowNumber(int value) override { firstNumber = value; }
};

class AdvertisingCrossPromoTest : public AdsTest {
protected:
    // Does the work of AdsTest::Start with one more record, crossData, in the data list. Without
    // that record the manager would have no cross-promotion limits from this fixture.
    void StartWithCrossPromo() {
        manager = std::make_shared<AdvertisingManager>();
        manager->SetClocks([this] { return monotonic; }, [this] { return now; }, [this] { return utc; });
        manager->Initialize({provider}, info, {abData, rewards, crossData}, {});
    }
    // An ordinary interstitial shown and closed.
    void OrdinaryInterstitial() {
        // The reports come from the ordinary module whichever module the manager picked, so this
        // helper fits only turns that belong to the ordinary interstitial.
        manager->TryShowAdByModule(AdModule::Interstitial, "Default_WithoutTimeAndMinLevelLimit", nullptr);
        provider->interstitial->Invoke_OnAdShow(AdActionResultType::Success, 0, "", "ad");
        provider->interstitial->Invoke_OnAdHide(AdActionResultType::Success, "", "ad");
    }

    std::shared_ptr<CrossPromoProvider> provider = std::make_shared<CrossPromoProvider>();
    std::shared_ptr<FakeCrossPromoData> crossData = std::make_shared<FakeCrossPromoData>();
};

// With the first cross-promotion as the second interstitial and then every second one: after 0 shown no, after 1
// yes, after 2 no, after 3 yes; each cross-promotion counts for the day, and the day's maximum stops it.
TEST_F(AdvertisingCrossPromoTest, TakesTheOrdinaryInterstitialsTurnByTheShownCount) {
    // The ordinary module must be able to show, since it takes the first turn.
    provider->interstitial->record.ready = true;
    StartWithCrossPromo();
    Answers answers;
    manager->TryShowAdByModule(AdModule::Interstitial, "Default_WithoutTimeAndMinLevelLimit", answers.Record());
    EXPECT_EQ(provider->crossPromo->shows, 0) << "none shown yet";
    EXPECT_EQ(provider->interstitial->record.calls.size(), 1U);
    provider->interstitial->Invoke_OnAdShow(AdActionResultType::Success, 0, "", "ad");
    provider->interstitial->Invoke_OnAdHide(AdActionResultType::Success, "", "ad");

    manager->TryShowAdByModule(AdModule::Interstitial, "Default_WithoutTimeAndMinLevelLimit", answers.Record());
    EXPECT_EQ(provider->crossPromo->shows, 1);
    // The day's count has already risen at the request, before the module reports that the ad is
    // on screen.
    EXPECT_EQ(::CustomPrefs::GetInt(CrossPromoController::TimesShownKey), 1);
    provider->crossPromo->Invoke_OnAdShow(AdActionResultType::Success, 0, "", "x");
    // The cast fits: 1773000000 is below the 32-bit limit of 2147483647.
    EXPECT_EQ(::CustomPrefs::GetInt(CrossPromoController::FirstShownKey), static_cast<int>(utc));
    EXPECT_TRUE(manager->IsFullScreenAdShowing());
    provider->crossPromo->Invoke_OnAdHide(AdActionResultType::Success, "", "x");
    // Both requests record into the same object, so two entries mean one answer each.
    EXPECT_EQ(answers.got, (std::vector<std::string>{"Success", "Success"}));
    EXPECT_EQ(manager->InterstitialTimesShown(), 2) << "the cross-promotion reports as an interstitial";
    EXPECT_TRUE(EventsEndingWith("crosspromo_interstitial_show").empty());

    // Two have been shown, so this is an ordinary turn; it brings the count to three.
    OrdinaryInterstitial();
    EXPECT_EQ(provider->crossPromo->shows, 1);
    // With three shown the next turn would be the cross-promotion's, but one was already counted
    // today, so lowering the limit to 1 sends the turn to the ordinary interstitial.
    crossData->maxPerDay = 1;
    OrdinaryInterstitial();
    EXPECT_EQ(provider->crossPromo->shows, 1) << "the day's maximum is reached";

    // A day later the count starts again, at the cross-promotion's next turn.
    utc += 86401;
    // The clock is now one second past a full day of 86400 s. Four have been shown, an even count,
    // so the ordinary interstitial still goes first and makes it five.
    OrdinaryInterstitial();
    EXPECT_EQ(provider->crossPromo->shows, 1);
    // Five shown and a new day: both conditions hold, and the second cross-promotion appears.
    manager->TryShowAdByModule(AdModule::Interstitial, "Default_WithoutTimeAndMinLevelLimit", nullptr);
    EXPECT_EQ(provider->crossPromo->shows, 2);
}

TEST_F(AdvertisingCrossPromoTest, RespectsTheBlockAndTheFirstSearchResetsAStaleCount) {
    ::CustomPrefs::SetInt(CrossPromoController::TimesShownKey, 5);
    // First number 1 and offset 1 make each turn a cross-promotion turn, so only the block, the
    // daily count and the module's readiness decide below.
    crossData->firstNumber = 1;
    crossData->offset = 1;
    StartWithCrossPromo();
    // The stored count of 5 is above the maximum of 2. The query below is refused by the block,
    // yet it still clears that old count, so a mere availability check can write to the prefs.
    manager->SetIsInterstitialShouldBeBlocked(true);
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult"));
    EXPECT_EQ(::CustomPrefs::GetInt(CrossPromoController::TimesShownKey), 0)
        << "without a first-shown time the count is older than a day";
    EXPECT_EQ(provider->crossPromo->shows, 0);
    manager->SetIsInterstitialShouldBeBlocked(false);
    // With the block lifted and the count at 0, the module's own readiness is the one thing left
    // to refuse.
    provider->crossPromo->ready = false;
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult"));
    provider->crossPromo->ready = true;
    // The module also reports a successful load, as a provider does when an ad arrives, before
    // availability is asked again.
    provider->crossPromo->Invoke_OnAdRespond(0, AdActionResultType::Success, "", "x");
    EXPECT_TRUE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult"));
}

} // namespace
} // namespace AdsTests
