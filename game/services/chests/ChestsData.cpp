/*
 * Turns the stored prize paths into prize objects and checks the same paths for content mistakes.
 * The four list accessors all go through GetIChestsScreenItem, which keeps no cache and stops at
 * an asset of the wrong type. Validate walks the same lists through CheckList, but gathers its
 * findings as text, so one run can report several mistakes.
 */
#include "game/services/chests/ChestsData.h"

#include "engine/assets/DataAssetRegistry.h"
#include "engine/assets/Resources.h"
#include "game/services/chests/CannonChestItem.h"
#include "game/services/chests/GrindebleChestItem.h"
#include "game/services/chests/GrinderChestItem.h"
#include "game/services/chests/TicketsChestItem.h"
#include "game/services/shop/ShopCatalogue.h"
#include "runtime/Errors.h"

#include <cstddef>
#include <set>

BRINDLE_DATA_ASSET(Brindle::Data::Chests::ChestsData);

namespace Brindle::Data::Chests {

namespace {

// The nine-chests screen deals this many common prizes besides the best (or top common) one.
constexpr std::size_t kCommonPrizesDealt = 8;

using Shop::ShopCatalogue::IsCatalogueValue;

// Whether the prize is sound: an item prize of a catalogue value, or tickets of a positive amount.
bool IsSoundPrize(const IChestItem& prize) {
    // The prize's concrete class decides the test, since IChestItem exposes only the amount, and
    // that is 0 for every item prize.
    if (const auto* cannon = dynamic_cast<const CannonChestItem*>(&prize)) {
        return IsCatalogueValue(cannon->skinType);
    }
    if (const auto* grinder = dynamic_cast<const GrinderChestItem*>(&prize)) {
        return IsCatalogueValue(grinder->skinType);
    }
    if (const auto* grindable = dynamic_cast<const GrindebleChestItem*>(&prize)) {
        return IsCatalogueValue(grindable->grindableType);
    }
    if (const auto* tickets = dynamic_cast<const TicketsChestItem*>(&prize)) {
        return tickets->rewardAmount > 0;
    }
    // A prize class without a branch above counts as unsound, so a new kind needs its own branch
    // here.
    return false;
}

void CheckList(const std::vector<std::string>& paths, const std::string& name, std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Names the entry by list and zero-based index: the third reward becomes
        // "singleChestSettings.rewards[2]".
        const std::string where = name + "[" + std::to_string(i) + "]";
        const auto asset = Engine::Resources::Load<Engine::ScriptableObject>(paths[i]);
        // The cast of a null pointer gives null, so a missing asset and one that is no prize share
        // the first message.
        const auto* prize = dynamic_cast<const IChestItem*>(asset.get());
        if (prize == nullptr) {
            problems.push_back(where + ": no chest prize at '" + paths[i] + "'");
        } else if (!IsSoundPrize(*prize)) {
            problems.push_back(where + ": the prize at '" + paths[i] + "' is no catalogue item or pays no tickets");
        }
    }
}

} // namespace

std::vector<std::shared_ptr<IChestItem>> ChestsData::GetIChestsScreenItem(const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<IChestItem>> prizes;
    prizes.reserve(paths.size());
    for (const std::string& path : paths) {
        const auto asset = Engine::Resources::Load<Engine::ScriptableObject>(path);
        if (asset == nullptr) {
            // The empty entry keeps positions aligned: with three paths and the second missing,
            // the result still has three entries and the third prize stays at index 2. Callers
            // must test each entry for null.
            prizes.emplace_back();
            continue;
        }
        auto prize = std::dynamic_pointer_cast<IChestItem>(asset);
        if (prize == nullptr) {
            // Throwing discards the prizes already gathered, so the caller never gets a partial
            // list.
            throw Runtime::InvalidCastError("The asset at '" + path + "' is not a chest prize.");
        }
        prizes.push_back(std::move(prize));
    }
    return prizes;
}

std::vector<std::shared_ptr<IChestItem>> ChestsScreenSettings::AllBestPrizes() const {
    return ChestsData::GetIChestsScreenItem(bestPrizePaths);
}

std::vector<std::shared_ptr<IChestItem>> ChestsScreenSettings::AllTopCommonPrize() const {
    return ChestsData::GetIChestsScreenItem(topCommonPrizePaths);
}

std::vector<std::shared_ptr<IChestItem>> ChestsScreenSettings::AllCommonPrizes() const {
    return ChestsData::GetIChestsScreenItem(commonPrizePaths);
}

std::vector<std::shared_ptr<IChestItem>> SingleChestSettings::Rewards() const {
    return ChestsData::GetIChestsScreenItem(rewards);
}

std::vector<std::string> ChestsData::Validate() const {
    std::vector<std::string> problems;
    const Chests::ChestsScreenSettings& screen = chestsScreenSettings;
    CheckList(screen.bestPrizePaths, "chestsScreenSettings.bestPrizePaths", problems);
    CheckList(screen.topCommonPrizePaths, "chestsScreenSettings.topCommonPrizePaths", problems);
    CheckList(screen.commonPrizePaths, "chestsScreenSettings.commonPrizePaths", problems);
    CheckList(singleChestSettings.rewards, "singleChestSettings.rewards", problems);
    // The set counts a repeated path once: eight entries with one path listed twice give 7, which
    // is below 8 and is reported.
    const std::set<std::string> common(screen.commonPrizePaths.begin(), screen.commonPrizePaths.end());
    if (common.size() < kCommonPrizesDealt) {
        problems.push_back("chestsScreenSettings.commonPrizePaths: needs " + std::to_string(kCommonPrizesDealt) +
                           " distinct prizes, one for each chest beside the best prize's");
    }
    // An empty list passes CheckList without a finding, so it needs this test of its own.
    if (screen.topCommonPrizePaths.empty()) {
        problems.emplace_back("chestsScreenSettings.topCommonPrizePaths: needs a prize for when no best prize is left");
    }
    return problems;
}

} // namespace Brindle::Data::Chests
