/*
 * Checks how the service hub registers, builds and hands out the game's services. The first test
 * reads the registration list; the other two call the getters, where a service comes into being at
 * its first request or when another service needs it. Each test makes a hub of its own, so a
 * service built in one test is not there in the next. The built services share their prefs and
 * their events, which is how the last test sees the work of one service through another.
 */
#include "game/services/ServicesHub.h"

#include "game/services/CurrencyServiceImpl.h"
#include "game/services/CustomPrefsService.h"
#include "game/services/EngineTimeService.h"
#include "game/services/LevelServiceImpl.h"
#include "game/services/PlayerDataServiceImpl.h"
#include "game/services/ShootingService.h"
#include "game/services/assets/AssetServices.h"
#include "game/services/events/GameEventService.h"
#include "game/services/feedback/SoundsServiceImpl.h"
#include "game/services/feedback/VibrationService.h"
#include "game/services/inventory/InventoryService.h"
#include "game/services/screens/ScreenServiceImpl.h"
#include "game/services/shop/ShopService.h"

#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/game/services/ShippedResources.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Gx::Services;
using Brindle::Services::Events::GameEventService;
using Brindle::Services::Events::IGameEventService;

// Swaps the prefs store and the resource folder, both shared by the whole process, around each
// test. The swaps have to come before a hub builds its services; gtest runs SetUp ahead of the
// test body, where the hubs are made.
class ServicesHubTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetStore hands back the store it replaces. Keeping it lets TearDown restore it, so
        // amounts written by a test, such as the 5 of money below, stay out of it.
        previous = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        // The shop reads the shipped shop data when it is built.
        Brindle::Testing::UseShippedResources();
    }
    void TearDown() override {
        Engine::Resources::Reset();
        Engine::PlayerPrefs::SetStore(previous);
    }
    std::shared_ptr<Engine::PrefsStore> previous;
};

// Types are compared by the address of their TypeInfo, which relies on TypeOf giving one object
// per type. Position counts too: a service added, moved or removed in the hub needs the same
// change in this table.
TEST_F(ServicesHubTest, TheServicesAreRegisteredInTheFixedOrderEachBoundToItsOneAbstraction) {
    const ServicesHub hub;
    struct Expected {
        const Runtime::TypeInfo* implementation;
        const Runtime::TypeInfo* abstraction;
    };
    const std::vector<Expected> order{
        {&Runtime::TypeOf<GameEventService>(), &Runtime::TypeOf<IGameEventService>()},
        {&Runtime::TypeOf<Assets::AssetServices>(), &Runtime::TypeOf<Assets::IAssetServices>()},
        {&Runtime::TypeOf<EngineTimeService>(), &Runtime::TypeOf<ITimeService>()},
        {&Runtime::TypeOf<CustomPrefsService>(), &Runtime::TypeOf<IPrefsService>()},
        {&Runtime::TypeOf<VibrationService>(), &Runtime::TypeOf<IVibrationService>()},
        {&Runtime::TypeOf<PlayerDataServiceImpl>(), &Runtime::TypeOf<IPlayerDataService>()},
        {&Runtime::TypeOf<ScreenServiceImpl>(), &Runtime::TypeOf<IScreenService>()},
        {&Runtime::TypeOf<Brindle::Level::LevelServiceImpl>(), &Runtime::TypeOf<Brindle::Level::ILevelService>()},
        {&Runtime::TypeOf<CurrencyServiceImpl>(), &Runtime::TypeOf<ICurrencyService>()},
        {&Runtime::TypeOf<ShootingService>(), &Runtime::TypeOf<IShootingService>()},
        {&Runtime::TypeOf<SoundsServiceImpl>(), &Runtime::TypeOf<ISoundsService>()},
        {&Runtime::TypeOf<InventoryService>(), &Runtime::TypeOf<IInventoryService>()},
        {&Runtime::TypeOf<ShopService>(), &Runtime::TypeOf<IShopService>()}};
    // An assert rather than an expect, because the loop would index past the end of a shorter
    // registration list.
    ASSERT_EQ(hub.Registrations().size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(hub.Registrations()[i].implementation, order[i].implementation) << i;
        EXPECT_EQ(hub.Registrations()[i].abstraction, order[i].abstraction) << i;
    }
    EXPECT_EQ(&ServicesHub::Instance(), &ServicesHub::Instance());
}

TEST_F(ServicesHubTest, EveryGetterBuildsItsServiceOnceAndAnswersThatInstanceEverAfter) {
    const ServicesHub hub;
    // The results are converted to shared_ptr<Runtime::Object> so that getters with different
    // interfaces fit in one table. The lambdas hold the hub by reference and must not outlive it.
    struct Getter {
        const char* name;
        std::function<std::shared_ptr<Runtime::Object>()> get;
        const Runtime::TypeInfo* implementation;
    };
    const Getter getters[] = {
        {"TimeService", [&] { return hub.TimeService(); }, &Runtime::TypeOf<EngineTimeService>()},
        {"PlayerDataService", [&] { return hub.PlayerDataService(); }, &Runtime::TypeOf<PlayerDataServiceImpl>()},
        {"PrefsService", [&] { return hub.PrefsService(); }, &Runtime::TypeOf<CustomPrefsService>()},
        {"CurrencyService", [&] { return hub.CurrencyService(); }, &Runtime::TypeOf<CurrencyServiceImpl>()},
        {"GameEventService", [&] { return hub.GameEventService(); }, &Runtime::TypeOf<GameEventService>()},
        {"AssetServices", [&] { return hub.AssetServices(); }, &Runtime::TypeOf<Assets::AssetServices>()},
        {"ScreenService", [&] { return hub.ScreenService(); }, &Runtime::TypeOf<ScreenServiceImpl>()},
        {"LevelService", [&] { return hub.LevelService(); }, &Runtime::TypeOf<Brindle::Level::LevelServiceImpl>()},
        {"SoundsService", [&] { return hub.SoundsService(); }, &Runtime::TypeOf<SoundsServiceImpl>()},
        {"ShootingService", [&] { return hub.ShootingService(); }, &Runtime::TypeOf<ShootingService>()},
        {"InventoryService", [&] { return hub.InventoryService(); }, &Runtime::TypeOf<InventoryService>()},
        {"ShopService", [&] { return hub.ShopService(); }, &Runtime::TypeOf<ShopService>()},
    };
    for (const Getter& getter : getters) {
        // Holding this pointer keeps the first service alive, so a second one built by mistake
        // could not reuse its address and pass the comparison below.
        const auto first = getter.get();
        ASSERT_NE(first, nullptr) << getter.name;
        // The getters answer through an interface, so the object itself is asked which
        // implementation was built.
        EXPECT_EQ(&first->GetType(), getter.implementation) << getter.name;
        EXPECT_EQ(getter.get(), first) << getter.name;
    }
}

TEST_F(ServicesHubTest, AServiceIsBuiltOnItsFirstRequestWithItsDependenciesAndHearsEventsOnlyFromThen) {
    const ServicesHub hub;
    // The currencies come first: they build the event hub and the prefs service they depend on.
    const auto currencies = hub.CurrencyService();
    int moneyEvents = 0;
    hub.GameEventService()->GetCurrencyEvents().MoneyChanged.Add(
        [&moneyEvents](std::int32_t, std::int32_t) { ++moneyEvents; });
    currencies->EarnMoney(5);
    EXPECT_EQ(moneyEvents, 1);
    EXPECT_EQ(hub.PrefsService()->GetInt("money_amount", 0), 5);

    // The player data is not built yet, so a level left now is not counted.
    auto& results = hub.GameEventService()->GetResultEvents();
    EXPECT_EQ(results.PreparingLevelExit.Count(), 0U);
    results.PrepareLevelExit();
    // This request builds the player data service, which starts listening as it is built. The
    // level is still 1 because the first exit had no listener; the second exit then moves it to 2.
    EXPECT_EQ(hub.PlayerDataService()->CurrentLevel(), 1);
    EXPECT_EQ(results.PreparingLevelExit.Count(), 1U);
    results.PrepareLevelExit();
    EXPECT_EQ(hub.PlayerDataService()->CurrentLevel(), 2);
}

} // namespace
