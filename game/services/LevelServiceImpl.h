#pragma once
// LevelServiceImpl: ILevelService over the player's stored current level and the A/B data's levels string.
//
// The levels string is read once, when the level list is first needed, from the game's A/B record
// (AbTestServiceExtension::GetAbTestData over the static locator's A/B-test service), or from the source given to
// the constructor. When there is no A/B-test service, or it cannot give the record (not ready, failed), the
// warning names the cause and the built-in string is played; a string that is not a valid level sequence falls
// back likewise (LevelGroups).
//
// CreateLevel(), in this order: fails with Runtime::InvalidOperationError (no text) while a level is active, and
// with Runtime::InvalidOperationError when no level host is set or the host has no parent; reads the entry and its
// level record (a missing record fails here, naming its path, and only this level); loads the level scene template
// of the record's environment (Brindle::Paths::Levels::Get; a missing or broken template fails with
// Runtime::InvalidOperationError naming the path); in a seeded run begins the shared random generator's stage
// "level" with the stored current level (Engine::Random::BeginStage), so that the level's draws follow from the
// run's seed and the level alone; instantiates it under the host's parent; adds the level
// controller, which becomes ActiveLevel() before Initialize(entry) runs, so the components it adds can reach the
// new level through the service. "[LevelService] Level <n>: <kind> <number> in <environment> (<path>)." is logged.
// A failure leaves no level active and no object behind.
//
// Thread: the main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/services/ILevelService.h"
#include "game/services/IPlayerDataService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Brindle::Level {

class LevelServiceImpl final : public ILevelService {
public:
    BRINDLE_OBJECT(LevelServiceImpl)

    // Gives the levels string, or nothing (logged by the source) when it has none to give.
    using LevelsSource = std::function<std::optional<std::string>()>;

    explicit LevelServiceImpl(std::shared_ptr<Gx::Services::IPlayerDataService> playerDataService);
    LevelServiceImpl(std::shared_ptr<Gx::Services::IPlayerDataService> playerDataService, LevelsSource levelsSource);

    ILevelController* ActiveLevel() override;
    const LevelGroups& GetLevelGroups() override;
    void CreateLevel() override;
    std::shared_ptr<const LevelInfo> GetLevelInfo() override;
    void DisposeActiveLevel() override;
    void SetLevelHost(std::shared_ptr<ILevelHost> host) override { levelHost = std::move(host); }

    // The A/B data's levels string, or nothing (with a warning) when the A/B-test service cannot give it.
    static std::optional<std::string> LevelsFromAbTestData();

private:
    std::shared_ptr<Gx::Services::IPlayerDataService> playerDataService;
    LevelsSource levelsSource;
    std::shared_ptr<ILevelHost> levelHost;
    std::unique_ptr<LevelGroups> levelGroups;
    Engine::Ref<Engine::GameObject> activeLevelObject;
    Engine::Ref<ILevelController> activeLevel;
};
BRINDLE_TYPE(LevelServiceImpl, "Brindle.Level", "LevelServiceImpl", Bases<ILevelService>);

} // namespace Brindle::Level
