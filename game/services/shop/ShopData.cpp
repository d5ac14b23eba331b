/*
 * Registers the shop data asset and checks its content. Validate walks the unlock order, has each
 * entry reduced to a kind, value, name and catalogue flag, and gathers readable problems instead
 * of stopping at the first. An empty result means that every check passed.
 */
#include "game/services/shop/ShopData.h"

#include "engine/assets/DataAssetRegistry.h"
#include "game/services/DataHub.h"
#include "game/services/TargetTypeExtension.h"
#include "game/services/shop/CannonSkinUnlockItemAsset.h"
#include "game/services/shop/GrinderSkinUnlockItemAsset.h"
#include "game/services/shop/ShopCatalogue.h"
#include "game/services/shop/TargetUnlockItemAsset.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

BRINDLE_DATA_ASSET(Brindle::Data::Shop::ShopData);

namespace Brindle::Data::Shop {

namespace {

using Brindle::ShootingGallery::Targets::TargetType;
using ShopCatalogue::IsCatalogueValue;

// Without target data no target counts as owned from the start, so that part of the check finds
// nothing to object to.
bool UnlockedByDefault(TargetType type) {
    const auto targets = DataHub::Instance().Targets();
    if (targets == nullptr) {
        return false;
    }
    const auto& owned = targets->TargetsUnlockedByDefault();
    return std::find(owned.begin(), owned.end(), type) != owned.end();
}

// The entry's kind (the item kinds' numbers: cannon 1, grinder 3, target 4), value and name, or nothing for an entry
// that is none of the three assets.
struct Entry {
    int kind;
    std::int64_t value;
    std::string name;
    bool catalogue;
};

// Tells the three asset types apart by dynamic_cast. Skins are judged by the catalogue's name
// rule, while a target has to belong to the Common set and not be owned from the start.
std::optional<Entry> Describe(const UnlockOrders::IUnlockItem& item) {
    if (const auto* cannon = dynamic_cast<const UnlockOrders::CannonSkinUnlockItemAsset*>(&item)) {
        return Entry{1, Runtime::Detail::EnumValue(cannon->skinType), "Cannon " + Runtime::EnumName(cannon->skinType),
                     IsCatalogueValue(cannon->skinType)};
    }
    if (const auto* grinder = dynamic_cast<const UnlockOrders::GrinderSkinUnlockItemAsset*>(&item)) {
        return Entry{3, Runtime::Detail::EnumValue(grinder->skinType),
                     "Grinder " + Runtime::EnumName(grinder->skinType), IsCatalogueValue(grinder->skinType)};
    }
    if (const auto* target = dynamic_cast<const UnlockOrders::TargetUnlockItemAsset*>(&item)) {
        const bool offered = Brindle::ShootingGallery::Targets::TargetTypeExtension::GetTypeSet(target->targetType) ==
                                 Brindle::ShootingGallery::Targets::TargetTypeSet::Common &&
                             !UnlockedByDefault(target->targetType);
        return Entry{4, Runtime::Detail::EnumValue(target->targetType),
                     "Target " + Runtime::EnumName(target->targetType), offered};
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> ShopData::Validate() const {
    std::vector<std::string> problems;
    // The key pairs kind with value because each kind has its own enumeration: a cannon and a
    // grinder that both have value 2 become {1, 2} and {3, 2} and do not clash.
    std::set<std::pair<int, std::int64_t>> seen;
    for (std::size_t i = 0; i < unlockOrder.size(); ++i) {
        const std::string where = "unlockOrder[" + std::to_string(i) + "]";
        if (unlockOrder[i] == nullptr) {
            problems.push_back(where + ": no unlock item");
            continue;
        }
        // There is no continue here, so one entry can be reported for its cost, its catalogue
        // place and a repetition together. A cost of 0 is refused, 1 is accepted.
        if (unlockOrder[i]->Cost() <= 0) {
            problems.push_back(where + ": the cost must be a positive number of stars");
        }
        const auto entry = Describe(*unlockOrder[i]);
        if (!entry) {
            problems.push_back(where + ": not a cannon, grinder or target unlock item");
            continue;
        }
        if (!entry->catalogue) {
            problems.push_back(where + ": " + entry->name + " is not in the shop's catalogue");
        }
        // emplace gives false in its second member when the pair is already present, so the first
        // occurrence passes and each later one is reported at its own index.
        if (!seen.emplace(entry->kind, entry->value).second) {
            problems.push_back(where + ": " + entry->name + " is listed twice");
        }
    }
    if (unlockOrder.empty()) {
        problems.emplace_back("unlockOrder: lists no item");
    }
    if (adReward <= 0) {
        problems.emplace_back("adReward: must be positive");
    }
    if (openNewTicketsCost <= 0) {
        problems.emplace_back("openNewTicketsCost: must be positive");
    }
    return problems;
}

} // namespace Brindle::Data::Shop
