#pragma once
// Levels of the shipped content built by the real level service and level controller under a parent of the test's:
// LevelFixture::Build(levels, level) plays the levels string's entry `level` (counted from 1) and answers its
// controller. The content root is the repository's assets (ShippedContentTest); the player data's level and key
// level are the test's.

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/play/LevelController.h"
#include "game/services/IPlayerDataService.h"
#include "game/services/LevelServiceExtension.h"
#include "game/services/LevelServiceImpl.h"
#include "game/services/shop/Skins.h"
#include "runtime/Reflection.h"
#include "tests/game/services/ShippedResources.h"

#include <memory>
#include <optional>
#include <string>

namespace Brindle::Testing {

class FakePlayerData final : public Gx::Services::IPlayerDataService {
public:
    BRINDLE_OBJECT(FakePlayerData)
    Runtime::Event<std::int32_t>& CurrentLevelChanged() override { return changed; }
    std::int32_t CurrentLevel() override { return level; }
    std::int32_t MatchesPlayed() override { return 0; }
    // Levels and their targets never read the skins.
    std::shared_ptr<Gx::Services::Skins> Skins() override { return nullptr; }
    std::int32_t KeyEarnLatestLevel() override { return keyEarnLatestLevel; }
    void WriteKeyEarnLatestLevel() override { keyEarnLatestLevel = level; }

    std::int32_t level = 1;
    std::int32_t keyEarnLatestLevel = 0;
    Runtime::Event<std::int32_t> changed;
};
BRINDLE_TYPE(FakePlayerData, "Brindle.Testing", "FakePlayerData", Bases<Gx::Services::IPlayerDataService>);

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

class LevelFixture : public ShippedContentTest {
protected:
    void SetUp() override {
        ShippedContentTest::SetUp();
        // What the levels' parts store stays in memory, away from the player's settings.
        previousStore = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        gameRoot = Make("GameRoot");
    }
    void TearDown() override {
        levelService.reset();
        ShippedContentTest::TearDown();
        Engine::PlayerPrefs::SetStore(previousStore);
    }

    std::unique_ptr<Level::LevelServiceImpl> MakeService(const std::string& levels) {
        auto service = std::make_unique<Level::LevelServiceImpl>(
            playerData, [levels] { return std::optional<std::string>(levels); });
        service->SetLevelHost(std::make_shared<ControllerHost>(gameRoot->transform()));
        return service;
    }

    // Builds the entry `level` of the levels string and answers its controller.
    Level::LevelController* Build(const std::string& levels, int level) {
        levelService = MakeService(levels);
        playerData->level = level;
        Level::LevelServiceExtension::Restart(*levelService);
        return dynamic_cast<Level::LevelController*>(levelService->ActiveLevel());
    }

    std::shared_ptr<FakePlayerData> playerData = std::make_shared<FakePlayerData>();
    std::shared_ptr<Level::LevelServiceImpl> levelService;
    Engine::GameObject* gameRoot = nullptr;
    std::shared_ptr<Engine::PrefsStore> previousStore;
};

} // namespace Brindle::Testing
