/*
 * Rebuilds the level through the service; disposal comes first because LevelServiceImpl refuses to
 * create a second level.
 */
#include "game/services/LevelServiceExtension.h"

#include "game/services/ILevelService.h"

namespace Brindle::Level::LevelServiceExtension {

void Restart(ILevelService& levelService) {
    levelService.DisposeActiveLevel();
    levelService.CreateLevel();
}

} // namespace Brindle::Level::LevelServiceExtension
