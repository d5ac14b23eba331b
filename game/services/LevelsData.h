#pragma once
// LevelsData: the level data asset: the paths of the level records per kind, in level-number order, the duration
// of the level tint on a hit and the main light's rotations in the menu, at the grinder and at the cannon.
//
// Get(type, levelIndex) loads the record at the path numbered levelIndex modulo the kind's count (C++'s remainder,
// which takes the dividend's sign: a negative index fails with Runtime::ArgumentOutOfRangeError "levelIndex"),
// as a DefaultLevelAssetData for Default and Bonus and as a BossLevelAssetData for Boss. A kind without an entry
// fails with Runtime::KeyNotFoundError, one with no paths with Runtime::InvalidOperationError, another kind with
// Runtime::ArgumentOutOfRangeError ("levelType"), and a path that names no record of the kind's type with
// Runtime::InvalidOperationError naming the path. The engine caches what it loads, so each call is cheap.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "engine/core/math/Vector3.h"
#include "game/services/ILevelData.h"
#include "game/services/LevelType.h"
#include "runtime/Reflection.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brindle::Data::Levels {

class LevelsData final : public Engine::ScriptableObject {
public:
    BRINDLE_OBJECT(LevelsData)

    float ColorChangerDuration() const { return colorChangerDuration; }
    Engine::Vector3 LightRotationOnLobby() const { return lightRotationOnLobby; }
    Engine::Vector3 LightRotationOnGrinder() const { return lightRotationOnGrinder; }
    Engine::Vector3 LightRotationOnCannon() const { return lightRotationOnCannon; }

    std::shared_ptr<Level::ILevelData> Get(Level::LevelType levelType, int levelIndex) const;
    int GetCount(Level::LevelType levelType) const;

    std::map<Level::LevelType, std::vector<std::string>> levelsAssetDataPaths;
    float colorChangerDuration = 0.0F;
    Engine::Vector3 lightRotationOnLobby;
    Engine::Vector3 lightRotationOnGrinder;
    Engine::Vector3 lightRotationOnCannon;

    BRINDLE_FIELDS(LevelsData, BRINDLE_FIELD(levelsAssetDataPaths), BRINDLE_FIELD(colorChangerDuration),
                   BRINDLE_FIELD(lightRotationOnLobby), BRINDLE_FIELD(lightRotationOnGrinder),
                   BRINDLE_FIELD(lightRotationOnCannon))
};
BRINDLE_TYPE(LevelsData, "Brindle.Data.Levels", "LevelsData", Bases<Engine::ScriptableObject>);

} // namespace Brindle::Data::Levels
