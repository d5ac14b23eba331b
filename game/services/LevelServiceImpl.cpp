/*
 * Builds and removes the one active level and keeps the parsed level list. The stored current
 * level selects an entry, the entry's record gives the environment, and the environment gives the
 * path of the scene to instantiate and put a controller on. The scene object and its controller
 * are held in two references that are cleared together. A host must be set before a level is
 * created, and an active level must be disposed of before the next one.
 */
#include "game/services/LevelServiceImpl.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "framework/runtime/Services.h"
#include "game/services/abtest/AbTestServiceExtension.h"
#include "game/services/paths/Paths.h"
#include "runtime/Errors.h"

#include <exception>
#include <string>
#include <utility>

namespace Brindle::Level {

LevelServiceImpl::LevelServiceImpl(std::shared_ptr<Gx::Services::IPlayerDataService> playerDataService)
    : LevelServiceImpl(std::move(playerDataService), &LevelServiceImpl::LevelsFromAbTestData) {}

LevelServiceImpl::LevelServiceImpl(std::shared_ptr<Gx::Services::IPlayerDataService> playerDataService,
                                   LevelsSource levelsSource)
    : playerDataService(std::move(playerDataService)), levelsSource(std::move(levelsSource)) {}

std::optional<std::string> LevelServiceImpl::LevelsFromAbTestData() {
    const auto service = Modules::General::Services::AbTestService();
    if (service == nullptr) {
        Engine::Debug::LogWarning("[LevelService] No A/B-test service: the built-in level sequence is played.");
        return std::nullopt;
    }
    try {
        // Only Runtime::Error is turned into the fallback; an exception of another type passes on
        // to the caller.
        return Gx::Services::AbTestServiceExtension::GetAbTestData(service)->levels;
    } catch (const Runtime::Error& error) {
        Engine::Debug::LogWarning("[LevelService] The A/B data cannot be read (" + std::string(error.KindName()) +
                                  ": " + error.what() + "): the built-in level sequence is played.");
        return std::nullopt;
    }
}

ILevelController* LevelServiceImpl::ActiveLevel() {
    return activeLevel.Get();
}

// The list is built once and kept, so a levels string that changes later has no effect on this
// service.
const LevelGroups& LevelServiceImpl::GetLevelGroups() {
    if (levelGroups == nullptr) {
        // Calling an empty std::function would throw, so a missing source counts as one that has
        // nothing to give.
        const std::optional<std::string> levels = levelsSource ? levelsSource() : std::nullopt;
        levelGroups = std::make_unique<LevelGroups>(levels.value_or(Gx::Services::AbTestData::DefaultLevels));
    }
    return *levelGroups;
}

// The current level is read at each call, so a change to it selects another entry without parsing
// the list again.
std::shared_ptr<const LevelInfo> LevelServiceImpl::GetLevelInfo() {
    // The tuning menu's level choice takes precedence here once the tuning service is built.
    return GetLevelGroups().GetLevelInfo(playerDataService->CurrentLevel());
}

void LevelServiceImpl::CreateLevel() {
    if (activeLevel) {
        throw Runtime::InvalidOperationError("");
    }
    // The host, record and template are all checked before anything is instantiated, so a failure
    // up to that point has nothing to undo.
    Engine::Transform* parent = levelHost != nullptr ? levelHost->LevelParent() : nullptr;
    if (parent == nullptr) {
        throw Runtime::InvalidOperationError("The level service has no place to build a level in.");
    }
    const std::shared_ptr<const LevelInfo> info = GetLevelInfo();
    const EnvironmentType environment = info->LevelData()->GetEnvironmentType();
    const std::string path = Paths::Levels::Get(environment);
    const auto levelTemplate = Engine::Resources::Load<Engine::Template>(path);
    if (levelTemplate == nullptr) {
        throw Runtime::InvalidOperationError("No level scene at '" + path + "' for the environment " +
                                             Runtime::EnumName(environment) + ".");
    }
    // In a seeded run the level's draws (its effects, the pieces its targets break into, ...) follow from the run's
    // seed and the level alone, whatever was drawn before it was built.
    Engine::Random::BeginStage("level", playerDataService->CurrentLevel());
    Engine::GameObject* root = Engine::Instantiate(levelTemplate, parent);
    if (root == nullptr) {
        throw Runtime::InvalidOperationError("The level scene at '" + path + "' could not be instantiated.");
    }
    // LevelIndex counts from 0, so 1 is added to log the number as the levels string has it: index
    // 4 is logged as 5.
    Engine::Debug::Log("[LevelService] Level " + std::to_string(playerDataService->CurrentLevel()) + ": " +
                       Runtime::EnumName(info->LevelType()) + " " + std::to_string(info->LevelIndex() + 1) + " in " +
                       Runtime::EnumName(environment) + " (" + path + ").");
    activeLevelObject = root;
    try {
        // The controller is stored before Initialize because code run from there may ask the
        // service for the active level.
        activeLevel = &levelHost->AddLevelController(*root);
        activeLevel->Initialize(info);
    } catch (...) {
        // A level that cannot be composed is not left half-built in the scene.
        activeLevel = nullptr;
        // Both references are cleared before the object goes, so the service already reports no
        // level during the destruction. The local pointer still names the object to destroy.
        activeLevelObject = nullptr;
        Engine::Object::DestroyImmediate(root);
        throw;
    }
}

void LevelServiceImpl::DisposeActiveLevel() {
    // It returns early only when both references are empty, so a call without a level does nothing
    // and a single leftover one is still cleared.
    if (!activeLevel && !activeLevelObject) {
        return;
    }
    if (Engine::GameObject* root = activeLevelObject.Get()) {
        Engine::Object::Destroy(root);
    }
    // Clearing the references here lets CreateLevel follow at once, as Restart does, since its
    // first check looks at activeLevel.
    activeLevel = nullptr;
    activeLevelObject = nullptr;
}

} // namespace Brindle::Level
