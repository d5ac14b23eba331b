#pragma once
// LevelInfo: one entry of the level sequence: its kind, its number within the kind (stored as levelIndex, the
// number - 1) and the shot camera mode it asks for (None: the level record's own mode). It is immutable.
//
// The level list is taken from the data hub when the entry is made, but the level record itself is read only
// when LevelData() is asked for, on every read, so that a missing record breaks only the level that needs it and
// never the start of the game. LevelData() fails with Runtime::InvalidOperationError naming the level list's path
// when the level list is missing, and with the errors of LevelsData::Get (which name the record's path) otherwise.
//
// Thread: the main thread only.

#include "game/services/ILevelData.h"
#include "game/services/LevelType.h"
#include "game/services/ShootingGalleryCameraMode.h"

#include <memory>

namespace Brindle::Data::Levels {
class LevelsData;
}

namespace Brindle::Level {

class LevelInfo final {
public:
    // The level list is the data hub's (which may be missing: LevelData() then says so).
    LevelInfo(Level::LevelType levelType, int levelNumber, Cameras::ShootingGalleryCameraMode cameraMode);
    LevelInfo(std::shared_ptr<Data::Levels::LevelsData> levelsData, Level::LevelType levelType, int levelNumber,
              Cameras::ShootingGalleryCameraMode cameraMode);

    int LevelIndex() const noexcept { return levelIndex; }
    Level::LevelType LevelType() const noexcept { return levelType; }
    Cameras::ShootingGalleryCameraMode ShootingGalleryCameraMode() const noexcept { return cameraMode; }
    // The entry's level record, loaded at each call (see the header).
    std::shared_ptr<ILevelData> LevelData() const;

private:
    std::shared_ptr<Data::Levels::LevelsData> levelsData;
    int levelIndex;
    Level::LevelType levelType;
    Cameras::ShootingGalleryCameraMode cameraMode;
};

} // namespace Brindle::Level
