#pragma once
// The targets' tests: levels built by the real level service and controller from the shipped content, a shop of
// target kinds kept in a table, and player data whose level and key level the test sets.

#include "game/play/LevelAnchors.h"
#include "game/play/LevelController.h"
#include "game/play/targets/ITargetsShop.h"
#include "game/services/LevelServiceExtension.h"
#include "game/services/TargetTypeExtension.h"
#include "game/services/assets/TargetAssetService.h"
#include "tests/game/play/LevelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle::ShootingGallery::Targets::Testing {

// The shop's targets: the catalogue is the common set in ascending order; `refuse` makes every unlock fail.
class FakeShop final : public ITargetsShop {
public:
    std::vector<TargetType> GetUnlockedTargets() override {
        std::vector<TargetType> owned;
        for (const TargetType type : TargetTypeExtension::GetTypesBySet(TargetTypeSet::Common)) {
            if (std::find(unlocked.begin(), unlocked.end(), type) != unlocked.end()) {
                owned.push_back(type);
            }
        }
        return owned;
    }
    void UnlockTarget(TargetType type) override {
        unlockCalls.push_back(type);
        if (!refuse) {
            unlocked.push_back(type);
        }
    }
    void ResetNewTargets() override { ++resets; }
    bool HasUnlockRecord() override { return record.has_value(); }
    void CreateUnlockRecord(std::string_view name) override {
        recordName = std::string(name);
        record.emplace();
    }
    std::vector<TargetType> RecordedTargetUnlocks() override { return record.value_or(std::vector<TargetType>{}); }
    void ClearUnlockRecord() override { record->clear(); }

    std::vector<TargetType> unlocked;
    std::vector<TargetType> unlockCalls;
    bool refuse = false;
    int resets = 0;
    std::optional<std::vector<TargetType>> record;
    std::string recordName;
};

class TargetsTest : public Brindle::Testing::LevelFixture {
protected:
    // The built-in levels' kinds: entry 1 a default level (DefaultBlue), 2 the kitchen, 3 the pirates, 4 to 6 the
    // phone, the diamond and the safe.
    static constexpr std::string_view Levels = "a1,b1,b2,c1,c2,c3";
    static constexpr int DefaultLevel = 1;
    static constexpr int KitchenLevel = 2;
    static constexpr int PiratesLevel = 3;
    static constexpr int PhoneLevel = 4;

    void SetUp() override {
        LevelFixture::SetUp();
        levelService = MakeService(std::string(Levels));
    }

    // Builds the level of the entry and answers its anchors.
    Level::LevelAnchors& BuildLevel(int entry) {
        playerData->level = entry;
        Level::LevelServiceExtension::Restart(*levelService);
        auto* controller = dynamic_cast<Level::LevelController*>(levelService->ActiveLevel());
        EXPECT_NE(controller, nullptr);
        Level::LevelAnchors* anchors = Level::LevelControllerExtension::GetAnchors(*controller);
        EXPECT_NE(anchors, nullptr);
        return *anchors;
    }

    std::shared_ptr<FakeShop> shop = std::make_shared<FakeShop>();
    std::shared_ptr<Gx::Services::Assets::TargetAssetService> targetAssets =
        std::make_shared<Gx::Services::Assets::TargetAssetService>();
};

} // namespace Brindle::ShootingGallery::Targets::Testing
