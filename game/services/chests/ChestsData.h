#pragma once
// ChestsData: the chests data asset: the prize lists of the nine-chests screen (ChestsScreenSettings: the best
// prizes in order of preference, the top common prizes used when no best prize is left, the common prizes) and the
// single chest's rewards in order of preference (SingleChestSettings). Every list holds resource paths of prize
// assets.
//
// The lists' properties (AllBestPrizes, AllTopCommonPrize, AllCommonPrizes, Rewards) load the prizes at every call,
// in order: a path without an asset gives a nullptr entry, an asset that is no prize fails with
// Runtime::InvalidCastError naming the path.
//
// Validate() answers: every path naming a prize; at least eight distinct common prizes (the nine-chests screen
// deals eight) and one top common prize; item prizes of shop catalogue values (cannon and grinder skins,
// grindables); tickets prizes of a positive amount.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "game/services/IDataAssetCheck.h"
#include "game/services/chests/IChestItem.h"
#include "runtime/Reflection.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindle::Data::Chests {

struct ChestsScreenSettings {
    std::vector<std::string> bestPrizePaths;
    std::vector<std::string> topCommonPrizePaths;
    std::vector<std::string> commonPrizePaths;

    std::vector<std::shared_ptr<IChestItem>> AllBestPrizes() const;
    std::vector<std::shared_ptr<IChestItem>> AllTopCommonPrize() const;
    std::vector<std::shared_ptr<IChestItem>> AllCommonPrizes() const;

    BRINDLE_FIELDS(ChestsScreenSettings, BRINDLE_FIELD(bestPrizePaths), BRINDLE_FIELD(topCommonPrizePaths),
                   BRINDLE_FIELD(commonPrizePaths))
};
BRINDLE_TYPE(ChestsScreenSettings, "Brindle.Data.Chests", "ChestsScreenSettings");

struct SingleChestSettings {
    std::vector<std::string> rewards;

    std::vector<std::shared_ptr<IChestItem>> Rewards() const;

    BRINDLE_FIELDS(SingleChestSettings, BRINDLE_FIELD(rewards))
};
BRINDLE_TYPE(SingleChestSettings, "Brindle.Data.Chests", "SingleChestSettings");

class ChestsData final : public Engine::ScriptableObject, public IDataAssetCheck {
public:
    BRINDLE_OBJECT(ChestsData)

    const Chests::ChestsScreenSettings& ChestsScreenSettings() const { return chestsScreenSettings; }
    const Chests::SingleChestSettings& SingleChestSettings() const { return singleChestSettings; }

    // The prizes at the paths, in order (the loading rule of the lists' properties above).
    static std::vector<std::shared_ptr<IChestItem>> GetIChestsScreenItem(const std::vector<std::string>& paths);

    std::vector<std::string> Validate() const override;

    Chests::ChestsScreenSettings chestsScreenSettings;
    Chests::SingleChestSettings singleChestSettings;

    BRINDLE_FIELDS(ChestsData, BRINDLE_FIELD(chestsScreenSettings), BRINDLE_FIELD(singleChestSettings))
};
BRINDLE_TYPE(ChestsData, "Brindle.Data.Chests", "ChestsData", Bases<Engine::ScriptableObject>);

} // namespace Brindle::Data::Chests
