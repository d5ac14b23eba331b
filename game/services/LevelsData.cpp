/*
 * Finds the path of a level record by kind and index and loads it as the record type that belongs
 * to the kind. The lookup goes from kind to path list, from index to path, and from path to
 * record, and each step throws when it finds nothing. Nothing is stored between calls.
 */
#include "game/services/LevelsData.h"

#include "engine/assets/DataAssetRegistry.h"
#include "engine/assets/Resources.h"
#include "game/services/BossLevelAssetData.h"
#include "game/services/DefaultLevelAssetData.h"
#include "game/services/helpers/MissingKey.h"
#include "runtime/Errors.h"

BRINDLE_DATA_ASSET(Brindle::Data::Levels::LevelsData);

namespace Brindle::Data::Levels {

namespace {

// The record is loaded as its concrete type, whose name goes into the error, and returned as the
// shared interface.
template <class Record> std::shared_ptr<Level::ILevelData> LoadRecord(const std::string& path) {
    auto record = Engine::Resources::Load<Record>(path);
    if (record == nullptr) {
        throw Runtime::InvalidOperationError("No " + std::string(Runtime::TypeOf<Record>().Name()) + " at '" + path +
                                             "'.");
    }
    return record;
}

} // namespace

std::shared_ptr<Level::ILevelData> LevelsData::Get(Level::LevelType levelType, int levelIndex) const {
    const auto entry = levelsAssetDataPaths.find(levelType);
    if (entry == levelsAssetDataPaths.end()) {
        Gx::HelperClasses::ThrowMissingKey(levelType);
    }
    const std::vector<std::string>& paths = entry->second;
    // This must come before the remainder below, because dividing by a size of zero is undefined.
    if (paths.empty()) {
        throw Runtime::InvalidOperationError("No level records of kind " + Runtime::EnumName(levelType) + ".");
    }
    // Indexes past the end wrap around: with 3 paths, index 7 reads path 1.
    const int i = levelIndex % static_cast<int>(paths.size());
    if (i < 0) {
        throw Runtime::ArgumentOutOfRangeError("levelIndex", "Index was out of range. Must be non-negative and less "
                                                             "than the size of the collection.");
    }
    const std::string& path = paths[static_cast<std::size_t>(i)];
    switch (levelType) {
    case Level::LevelType::Default:
    case Level::LevelType::Bonus:
        return LoadRecord<DefaultLevelAssetData>(path);
    case Level::LevelType::Boss:
        return LoadRecord<BossLevelAssetData>(path);
    case Level::LevelType::None:
        // A None entry in the map gets this far and ends in the throw below.
        break;
    }
    throw Runtime::ArgumentOutOfRangeError("levelType");
}

// Unlike Get, this answers 0 for a kind without an entry, so a caller can test a kind without
// handling an error.
int LevelsData::GetCount(Level::LevelType levelType) const {
    const auto entry = levelsAssetDataPaths.find(levelType);
    return entry == levelsAssetDataPaths.end() ? 0 : static_cast<int>(entry->second.size());
}

} // namespace Brindle::Data::Levels
