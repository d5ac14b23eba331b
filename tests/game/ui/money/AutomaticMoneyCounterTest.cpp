// The tickets counter over the hub's currency service: the first balance shown at once, a rise flown in by coins
// and then counted linearly over a second, a fall counted down at once, and a flight whose controller goes in
// mid-flight still ending at the balance.

#include "game/ui/money/AutomaticMoneyCounter.h"

#include "engine/assets/Template.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/services/ServicesHub.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using Gx::Gui::AutomaticMoneyCounter;

// The tests change the balance through the currency service and then run frames; nothing tells the
// counter of a change directly. The label, the icon and the flight are separate children of the
// counter's object, so the flight can be destroyed while the others live on.
class AutomaticMoneyCounterTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SetStore hands back the store it replaces, and TearDown restores it. The swap comes
        // before the first EarnMoney, so the balance of 500 does not depend on values stored
        // earlier.
        previous = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        currencies()->EarnMoney(500);
        Engine::GameObject* root = Make("Counter");
        label = Make("Label", root)->AddComponent<Engine::Text>();
        Engine::GameObject* icon = Make("Icon", root);
        start = Make("Start")->transform();
        start->SetPosition(Engine::Vector3(0, -300, 0));
        flight = Make("Flight", root)->AddComponent<CoinsFlightController>();
        flight->coinTemplate = Engine::Template::Parse(R"({"template": {"name": "Coin"}})", "Coin");
        flight->targetRoot = icon->transform();
        flight->movementRandomSide = 40.0F;
        flight->scaleTime = 0.2F;
        flight->flightOutTime = 0.3F;
        flight->flightTime = 0.5F;
        // Inactive while the counter is added and wired, so that it becomes active with its label,
        // flight and handler in place. The first test relies on this: it reads "500" before it has
        // run a frame.
        root->SetActive(false);
        counter = root->AddComponent<AutomaticMoneyCounter>();
        counter->moneyLabel = label;
        counter->flightController = flight;
        counter->flyAnimationRoot = start;
        counter->AnimationFinished().Add([this](AutomaticMoneyCounter&) { ++finished; });
        root->SetActive(true);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::PlayerPrefs::SetStore(previous);
    }

    static std::shared_ptr<Gx::Services::ICurrencyService> currencies() {
        return Gx::Services::ServicesHub::Instance().CurrencyService();
    }
    void Seconds(double seconds) {
        // 60 frames count as a second, so 0.55 gives 33. Rounding keeps a product just short of a
        // whole number from losing a frame.
        for (long frame = 0; frame < std::lround(seconds * 60.0); ++frame) {
            Frame();
        }
    }
    int Coins() const { return flight->targetRoot->childCount(); }

    std::shared_ptr<Engine::PrefsStore> previous;
    Engine::Text* label = nullptr;
    Engine::Transform* start = nullptr;
    CoinsFlightController* flight = nullptr;
    AutomaticMoneyCounter* counter = nullptr;
    int finished = 0;
};

TEST_F(AutomaticMoneyCounterTest, TheFirstBalanceShowsAtOnceAndARiseFliesCoinsThenCountsForASecond) {
    EXPECT_EQ(label->text, "500");
    Frame();
    EXPECT_FALSE(counter->IsAnimating());
    EXPECT_EQ(finished, 0);

    currencies()->EarnMoney(1000);
    Frame();
    EXPECT_TRUE(counter->IsAnimating()) << "the flight counts as animating before the count starts";
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(flight->targetRoot->GetChild(6)->gameObject()->name(), "Coin6");
    Seconds(0.5);
    EXPECT_EQ(label->text, "500") << "the label waits for the coins";
    // 1.1 s after the coins appeared the flight is over and the count stands somewhere between 500
    // and 1500.
    Seconds(0.6);
    EXPECT_EQ(Coins(), 0) << "the coins go when the flight ends";
    EXPECT_NE(label->text, "500");
    EXPECT_NE(label->text, "1500");
    Seconds(1.0);
    EXPECT_EQ(label->text, "1500");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(counter->IsAnimating());
}

TEST_F(AutomaticMoneyCounterTest, AFallCountsDownAtOnceLinearlyAndWithoutCoins) {
    currencies()->SpendMoney(400);
    Frame();
    EXPECT_EQ(Coins(), 0);
    Seconds(0.5);
    // Falling from 500 to 100 in a second leaves 300 halfway. The count moves about 6.7 a frame,
    // so 12 allows for not quite two frames.
    EXPECT_NEAR(std::stoi(label->text), 300, 12);
    Seconds(0.55);
    EXPECT_EQ(label->text, "100");
    EXPECT_EQ(finished, 1);
}

TEST_F(AutomaticMoneyCounterTest, ARiseWithoutAFlightControllerCountsAtOnce) {
    counter->flightController = nullptr;
    currencies()->EarnMoney(20000);
    Frame();
    Seconds(1.05);
    EXPECT_EQ(label->text, "20.5K");
    EXPECT_EQ(finished, 1);
}

TEST_F(AutomaticMoneyCounterTest, AFlightControllerDestroyedInMidFlightLeavesNoCoinsAndTheCountStillComes) {
    currencies()->EarnMoney(100);
    Frame();
    Seconds(0.2);
    // Fetched first, because targetRoot is reached through the flight. The coins hang on the icon,
    // not on the destroyed object, so they would not go merely as its children.
    Engine::Transform* icon = flight->targetRoot.Get();
    Engine::Object::Destroy(flight->gameObject());
    Seconds(0.1);
    EXPECT_EQ(icon->childCount(), 0);
    Seconds(1.1);
    EXPECT_EQ(label->text, "600");
    EXPECT_EQ(finished, 1);
}

} // namespace
