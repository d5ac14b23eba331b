/*
 * Maps a trophy to the text of its stored key; the lobby key is built on the plain one, so both
 * refuse the same values.
 */
#include "game/services/PrefsKeys.h"

#include "runtime/Errors.h"

namespace Gx::Constants::PrefsKeys {

std::string Trophy::GetKey(Brindle::Trophies::TrophyType trophyType) {
    using Brindle::Trophies::TrophyType;
    switch (trophyType) {
    case TrophyType::Bonus_Kitchen:
        return std::string(BonusKitchen);
    case TrophyType::Bonus_Pirates:
        return std::string(BonusPirates);
    case TrophyType::Boss_Phone:
        return std::string(BossPhone);
    case TrophyType::Boss_Diamond:
        return std::string(BossDiamond);
    case TrophyType::Boss_Safe:
        return std::string(BossSafe);
    // None leaves the switch and meets the same throw as a number outside the enumeration. With no
    // default label, a compiler can warn of a trophy without a case.
    case TrophyType::None:
        break;
    }
    throw Runtime::ArgumentOutOfRangeError("trophyType");
}

std::string Trophy::GetTrophyInLobbyKey(Brindle::Trophies::TrophyType trophyType) {
    return GetKey(trophyType) + "_in_lobby";
}

} // namespace Gx::Constants::PrefsKeys
