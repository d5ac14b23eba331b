#pragma once
// TargetTypeExtension: the set of a target kind and the kinds of a set. It stands with the enumerations, below the
// gameplay, because the resource paths and the shop need it as much as target generation does.
//
// GetTypeSet: the first of "common", "kitchen", "pirates", "boss", "surprise" (in this order) found in the kind's
// name, ignoring letter case, names the set; a value without a name, and None, give TargetTypeSet::None.
// GetTypesBySet: every kind of the set in ascending numeric order.
//
// Thread: any (the tables are immutable).

#include "game/services/TargetType.h"
#include "game/services/TargetTypeSet.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Brindle::ShootingGallery::Targets {

class TargetTypeExtension final {
public:
    TargetTypeExtension() = delete;

    static const std::vector<std::pair<std::string_view, TargetTypeSet>>& SetSubstrings();
    static TargetTypeSet GetTypeSet(TargetType targetType);
    static std::vector<TargetType> GetTypesBySet(TargetTypeSet set);
};

} // namespace Brindle::ShootingGallery::Targets
