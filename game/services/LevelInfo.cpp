/*
 * Ties a level kind and number to the level list and asks that list for the record on demand.
 */
#include "game/services/LevelInfo.h"

#include "game/services/DataHub.h"
#include "runtime/Errors.h"

#include <string>
#include <utility>

namespace Brindle::Level {

LevelInfo::LevelInfo(Level::LevelType levelType, int levelNumber, Cameras::ShootingGalleryCameraMode cameraMode)
    : LevelInfo(Data::DataHub::Instance().Levels(), levelType, levelNumber, cameraMode) {}

// The number counts from 1 and the index from 0, so level 1 is stored as 0. The shared pointer
// keeps the list alive as long as the entry.
LevelInfo::LevelInfo(std::shared_ptr<Data::Levels::LevelsData> levelsData, Level::LevelType levelType, int levelNumber,
                     Cameras::ShootingGalleryCameraMode cameraMode)
    : levelsData(std::move(levelsData)), levelIndex(levelNumber - 1), levelType(levelType), cameraMode(cameraMode) {}

std::shared_ptr<ILevelData> LevelInfo::LevelData() const {
    // Both constructors accept a null list, so it must be caught before the call below.
    if (levelsData == nullptr) {
        throw Runtime::InvalidOperationError("No level list at '" + std::string(Data::DataHub::LevelsPath) +
                                             "': the level records cannot be found.");
    }
    return levelsData->Get(levelType, levelIndex);
}

} // namespace Brindle::Level
