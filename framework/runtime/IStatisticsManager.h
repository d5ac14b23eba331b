/*
 * Pure interface over the player's values: each is read and written through a getter and setter
 * pair, except the China check, which is read only. It holds no data, so where values are kept and
 * when the level event is raised is up to the implementing class.
 */
#pragma once
// IStatisticsManager: the player's stored counters and switches (level, keys, soft currency, sound and
// vibration switches, rating state, country).

#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::General {

class IStatisticsManager : public virtual Runtime::Object {
public:
    using CurrentLevelChangedHandler = Runtime::Delegate<void(int level)>;

    // Event OnCurrentLevelChanged, with the new level number.
    virtual void AddOnCurrentLevelChanged(CurrentLevelChangedHandler handler) = 0;
    // Adding returns no token, so a subscriber has to keep its handler in order to pass it here
    // later.
    virtual void RemoveOnCurrentLevelChanged(const CurrentLevelChangedHandler& handler) = 0;

    virtual bool IsVibrationEnabled() const = 0;
    virtual void SetIsVibrationEnabled(bool value) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool value) = 0;
    virtual int CurrentLevelNumber() const = 0;
    virtual void SetCurrentLevelNumber(int value) = 0;
    virtual int CurrentKeysCount() const = 0;
    virtual void SetCurrentKeysCount(int value) = 0;
    virtual int SoftCurrency() const = 0;
    virtual void SetSoftCurrency(int value) = 0;
    virtual bool WasGameRated() const = 0;
    virtual void SetWasGameRated(bool value) = 0;
    virtual bool WasGameRateShown() const = 0;
    virtual void SetWasGameRateShown(bool value) = 0;
    virtual std::string CountryCode() const = 0;
    virtual void SetCountryCode(std::string value) = 0;
    // Has no setter here, unlike the country code, so callers cannot assign the answer through
    // this interface.
    virtual bool IsLocatedInChina() const = 0;
};
BRINDLE_TYPE(IStatisticsManager, "Modules.General", "IStatisticsManager", Interface);

} // namespace Modules::General
