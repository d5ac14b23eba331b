#pragma once
// IAdvertisingNecessaryInfo: the facts about the player that the advertising manager asks of the game.

#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Modules::General::Abstraction {

class IAdvertisingNecessaryInfo : public virtual Runtime::Object {
public:
    using PersonalDataDeletingHandler = Runtime::Delegate<void()>;
    using PlayerLevelHandler = Runtime::Delegate<void(int level)>;

    virtual bool IsPersonalDataDeleted() const = 0;
    // Event OnPersonalDataDeletingDetect.
    virtual void AddOnPersonalDataDeletingDetect(PersonalDataDeletingHandler handler) = 0;
    virtual void RemoveOnPersonalDataDeletingDetect(const PersonalDataDeletingHandler& handler) = 0;
    // The 1-based number of the level the player plays next.
    virtual int CurrentPlayerLevel() const = 0;
    // Event OnPlayerLevelUpdate, with the new level.
    virtual void AddOnPlayerLevelUpdate(PlayerLevelHandler handler) = 0;
    virtual void RemoveOnPlayerLevelUpdate(const PlayerLevelHandler& handler) = 0;
};
BRINDLE_TYPE(IAdvertisingNecessaryInfo, "Modules.General.Abstraction", "IAdvertisingNecessaryInfo", Interface);

} // namespace Modules::General::Abstraction
