#pragma once
// BossTitles: the title of each boss that the boss intro card shows: Boss_Phone "Phone", Boss_Diamond "Diamond",
// Boss_Safe "Safe". Get of any other type fails with Runtime::KeyNotFoundError ("The given key '<type>' was not
// present in the dictionary.").
//
// Thread: any (the table is built once, before first use).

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
