#pragma once
// TrophyTypeExtension::GetTrophyTypeByEnvironment: the trophy a level of that environment earns: each bonus and
// boss environment has its own, the default environments none.

#include "game/services/EnvironmentType.h"
#include "game/services/TrophyType.h"

namespace Brindle::Trophies::TrophyTypeExtension {

TrophyType GetTrophyTypeByEnvironment(Level::EnvironmentType environmentType);

} // namespace Brindle::Trophies::TrophyTypeExtension
