#pragma once
// The targets' tests: levels built by the real level service and controller from the shipped content, a shop of
// target kinds kept in a table, and player data whose level and key level the test sets.

#include "game/play/LevelAnchors.h"
#include "game/play/LevelController.h"
#include "game/play/targets/ITargetsShop.h"
#include "game/services/IPlayerDataService.h"
#include "game/services/LevelServiceExtension.h"
#include "game/services/LevelServiceImpl.h"
#include "game/services/TargetTypeExtension.h"
#include "game/services/assets/TargetAssetService.h"
#include "game/services/shop/Skins.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "runtime/Reflection.h"
#include "tests/framework/runtime/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle::ShootingGallery::Targets::Testing {

class FakePlayerData final : public Gx::Services::IPlayerDataService {
public:
    BRINDLE_OBJECT(FakePlayerData)
    Runtime::Event<std::int32_t>& CurrentLevelChanged() override { return changed; }
    std::int32_t CurrentLevel() override { return level; }
    std::int32_t MatchesPlayed() override { return 0; }
    // Target generation never reads the skins.
    std::shared_ptr<Gx::Services::Skins> Skins() override { return nullptr; }
    std::int32_t KeyEarnLatestLevel() override { return keyEarnLatestLevel; }
    void WriteKeyEarnLatestLevel() override { keyEarnLatestLevel = level; }

    std::int32_t level = 1;
    std::int32_t keyEarnLatestLevel = 0;
    Runtime::Event<std::int32_t> changed;
};
BRINDLE_TYPE(FakePlayerData, "TargetsTests", "FakePlayerData", Bases<Gx::Services::IPlayerDataService>);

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

// Levels go under a parent of the test's, run by the real level controller.
class ControllerHost final : public Level::ILevelHost {
public:
    explicit ControllerHost(Engine::Transform* parent) : parent(parent) {}
    Engine::Transform* LevelParent() override { return parent.Get(); }
    Level::ILevelController& AddLevelController(Engine::GameObject& root) override {
        return *root.AddComponent<Level::LevelController>();
    }
    Engine::Ref<Engine::Transform> parent;
};

class TargetsTest : public Framework::Testing::FrameworkTest {
protected:
    // The built-in levels' kinds: entry 1 a default level (DefaultBlue), 2 the kitchen, 3 the pirates, 4 to 6 the
    // phone, the diamond and the safe.
    static constexpr std::string_view Levels = "a1,b1,b2,c1,c2,c3";
    static constexpr int DefaultLevel = 1;
    static constexpr int KitchenLevel = 2;
    static constexpr int PiratesLevel = 3;
    static constexpr int PhoneLevel = 4;

    void SetUp() override {
        FrameworkTest::SetUp();
        const char* source = std::getenv("BRINDLE_SOURCE_DIR");
        Engine::Resources::SetRootDirectory(std::string(source != nullptr ? source : ".") + "/assets/Resources");
        gameRoot = Make("GameRoot");
        levelService = std::make_shared<Level::LevelServiceImpl>(
            playerData, [] { return std::optional<std::string>(std::string(Levels)); });
        levelService->SetLevelHost(std::make_shared<ControllerHost>(gameRoot->transform()));
    }
    void TearDown() override {
        Engine::Resources::Reset();
        FrameworkTest::TearDown();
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

    std::shared_ptr<FakePlayerData> playerData = std::make_shared<FakePlayerData>();
    std::shared_ptr<FakeShop> shop = std::make_shared<FakeShop>();
    std::shared_ptr<Gx::Services::Assets::TargetAssetService> targetAssets =
        std::make_shared<Gx::Services::Assets::TargetAssetService>();
    std::shared_ptr<Level::LevelServiceImpl> levelService;
    Engine::GameObject* gameRoot = nullptr;
};

} // namespace Brindle::ShootingGallery::Targets::Testing
