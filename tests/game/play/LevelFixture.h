#pragma once
// Levels of the shipped content built by the real level service and level controller under a parent of the test's:
// LevelFixture::Build(levels, level) plays the levels string's entry `level` (counted from 1) and answers its
// controller. The content root is the repository's assets (ShippedContentTest); the player data's level and key
// level are the test's.

#include "engine/core/GameObject.h"
#include "game/play/LevelController.h"
#include "game/services/LevelServiceExtension.h"
#include "game/services/LevelServiceImpl.h"
#include "runtime/Reflection.h"
#include "tests/game/services/FakePlayerData.h"
#include "tests/game/services/ShippedResources.h"

#include <memory>
#include <optional>
#include <string>

namespace Brindle::Testing {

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
        gameRoot = Make("GameRoot");
    }
    void TearDown() override {
        levelService.reset();
        ShippedContentTest::TearDown();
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
};

} // namespace Brindle::Testing
