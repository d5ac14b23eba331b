#pragma once
// BossTitles: the bosses' titles for the boss intro panel: Boss_Phone "Phone", Boss_Diamond "Diamond", Boss_Safe
// "Safe". Get of any other target type fails with Runtime::KeyNotFoundError.
//
// Thread: any.

#include "game/services/TargetType.h"

#include <map>
#include <string>

namespace Brindle::Modes::Boss {

class BossTitles final {
public:
    BossTitles() = delete;

    static const std::map<ShootingGallery::Targets::TargetType, std::string>& Titles();
    static const std::string& Get(ShootingGallery::Targets::TargetType targetType);
};

} // namespace Brindle::Modes::Boss
