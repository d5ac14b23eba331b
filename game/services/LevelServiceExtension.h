#pragma once
// LevelServiceExtension::Restart: disposes the active level (when there is one) and creates the level of the
// current entry.

namespace Brindle::Level {
class ILevelService;
}

namespace Brindle::Level::LevelServiceExtension {

void Restart(ILevelService& levelService);

} // namespace Brindle::Level::LevelServiceExtension
