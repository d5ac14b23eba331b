/*
 * Checks the availability rules that GameManager attaches to its two custom interstitial
 * placements. A stub A/B-test service is put into the global Services registry, and each
 * placement's checker is asked again as the stub goes from missing to not ready, to ready with its
 * switches off, to ready with them on. The answer must be no at each stage.
 */
#include "game/play/GameManager.h"

#include "framework/runtime/Services.h"
#include "game/services/abtest/AbTestData.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Brindle::Game::GameManager;
using Modules::General::Services;
using Modules::General::Abstraction::AdModule;

class ReadyAbTestService final : public Modules::General::Abstraction::IAbTestService {
public:
    BRINDLE_OBJECT(ReadyAbTestService)
    std::shared_ptr<Gx::Services::AbTestData> data = std::make_shared<Gx::Services::AbTestData>();
    // While this is false, GetTestData throws instead of returning data.
    bool ready = true;
    std::shared_ptr<Modules::General::Abstraction::IAbTestData> GetTestData(const Runtime::TypeInfo&) override {
        if (!ready) {
            throw Runtime::InvalidOperationError("The service is not ready.");
        }
        return data;
    }
};
BRINDLE_TYPE(ReadyAbTestService, "GameManagerTests", "ReadyAbTestService",
             Bases<Modules::General::Abstraction::IAbTestService>);

class CustomAdvertisingPlacementsTest : public ::testing::Test {
protected:
    // The registry is static, so it is emptied on both sides of the test: a service left in it
    // would change what the checkers answer.
    void SetUp() override { Services::ResetForTests(); }
    void TearDown() override { Services::ResetForTests(); }
};

TEST_F(CustomAdvertisingPlacementsTest, TheTwoNineChestInterstitialsStayOffUntilTheirSwitchAndAnAdvertisingManager) {
    const auto placements = GameManager::CustomAdvertisingPlacements();
    ASSERT_EQ(placements.size(), 2U);
    EXPECT_EQ(placements[0].PlacementName(), "Before9ChestInterstitial");
    EXPECT_EQ(placements[1].PlacementName(), "After9ChestInterstitial");
    for (const auto& placement : placements) {
        EXPECT_EQ(placement.PlacementModule(), AdModule::Interstitial);
        // No A/B-test service yet.
        EXPECT_FALSE(placement.PlacementAvailabilityChecker()(placement.PlacementName()));
    }
    auto service = std::make_shared<ReadyAbTestService>();
    Services::CreateServiceSingleton<Modules::General::Abstraction::IAbTestService, ReadyAbTestService>(service);
    // The stub now throws from GetTestData. The checker has to turn that into a plain no, as an
    // exception escaping it would fail this expectation.
    service->ready = false;
    EXPECT_FALSE(placements[0].PlacementAvailabilityChecker()("any"));
    service->ready = true;
    // The switches are off by default; on, they still need an advertising manager to say yes.
    EXPECT_FALSE(placements[0].PlacementAvailabilityChecker()("any"));
    service->data->isNeedShow9ChestInterstitialBefore = true;
    service->data->isNeedShow9ChestInterstitialAfter = true;
    // The fixture registers no advertising manager, so the switches alone must not open either
    // placement.
    EXPECT_FALSE(placements[0].PlacementAvailabilityChecker()("any"));
    EXPECT_FALSE(placements[1].PlacementAvailabilityChecker()("any"));
}

} // namespace
