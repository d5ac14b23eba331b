/*
 * Keeps the player's settings and counters in CustomPrefs and holds no copy of its own, so each
 * getter reads the store afresh and a change made there through another path is seen at the next
 * call. Setters write straight through, and the counters first compare with the getter's answer,
 * default included. The one piece of state in the object is the list of level handlers, raised
 * from the level setter. Register ties the object to the container, after which other code reaches
 * it as IStatisticsManager.
 */
#include "framework/data/StatisticsManager.h"

#include "framework/data/CustomPrefs.h"

namespace Modules::General {

void StatisticsManager::AddOnCurrentLevelChanged(CurrentLevelChangedHandler handler) {
    onCurrentLevelChanged_.Add(std::move(handler));
}

void StatisticsManager::RemoveOnCurrentLevelChanged(const CurrentLevelChangedHandler& handler) {
    onCurrentLevelChanged_.Remove(handler);
}

bool StatisticsManager::IsVibrationEnabled() const {
    // The switches for vibration, music and sound read as on until a value is stored, so a new
    // player starts with all three enabled.
    return CustomPrefs::GetBool(kVibrationKey, true);
}

void StatisticsManager::SetIsVibrationEnabled(bool value) {
    CustomPrefs::SetBool(kVibrationKey, value);
}

bool StatisticsManager::IsMusicEnabled() const {
    return CustomPrefs::GetBool(kMusicKey, true);
}

void StatisticsManager::SetIsMusicEnabled(bool value) {
    CustomPrefs::SetBool(kMusicKey, value);
}

bool StatisticsManager::IsSoundEnabled() const {
    return CustomPrefs::GetBool(kSoundKey, true);
}

void StatisticsManager::SetIsSoundEnabled(bool value) {
    CustomPrefs::SetBool(kSoundKey, value);
}

int StatisticsManager::CurrentLevelNumber() const {
    return CustomPrefs::GetInt(kCurrentLevelKey, 1);
}

void StatisticsManager::SetCurrentLevelNumber(int value) {
    // The comparison uses the getter's default: with no stored level, setting 1 writes nothing and
    // raises nothing, while setting 2 does both.
    if (value == CurrentLevelNumber()) {
        return;
    }
    CustomPrefs::SetInt(kCurrentLevelKey, value);
    // Raised after the write, so a handler that calls CurrentLevelNumber already reads the new
    // level.
    onCurrentLevelChanged_(value);
}

int StatisticsManager::CurrentKeysCount() const {
    return CustomPrefs::GetInt(kKeysCountKey, 0);
}

void StatisticsManager::SetCurrentKeysCount(int value) {
    // A missing count reads as 0, so setting 0 on a fresh store leaves the key absent.
    if (value != CurrentKeysCount()) {
        CustomPrefs::SetInt(kKeysCountKey, value);
    }
}

int StatisticsManager::SoftCurrency() const {
    return CustomPrefs::GetInt(kSoftCurrencyKey, 0);
}

void StatisticsManager::SetSoftCurrency(int value) {
    if (value != SoftCurrency()) {
        CustomPrefs::SetInt(kSoftCurrencyKey, value);
    }
}

bool StatisticsManager::WasGameRated() const {
    return CustomPrefs::GetBool(kGameRatedKey, false);
}

void StatisticsManager::SetWasGameRated(bool value) {
    CustomPrefs::SetBool(kGameRatedKey, value);
}

bool StatisticsManager::WasGameRateShown() const {
    return CustomPrefs::GetBool(kRateShownKey, false);
}

void StatisticsManager::SetWasGameRateShown(bool value) {
    CustomPrefs::SetBool(kRateShownKey, value);
}

std::string StatisticsManager::CountryCode() const {
    return CustomPrefs::GetString(kCountryCodeKey, "");
}

void StatisticsManager::SetCountryCode(std::string value) {
    CustomPrefs::SetString(kCountryCodeKey, value);
}

bool StatisticsManager::IsLocatedInChina() const {
    // With no stored code the getter gives "", which does not match, and neither does an
    // upper-case "CN".
    return CountryCode() == kChinaCountryCode;
}

void StatisticsManager::Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container,
                                 CompleteCallback onCompleteCallback, ErrorCallback /*onErrorCallback*/) {
    // shared_from_this needs this object to be owned by a shared_ptr already; on a plain or stack
    // object it throws std::bad_weak_ptr.
    Foundation::Ioc::CreateService<StatisticsManager>(*container, shared_from_this())
        .BindTo<IStatisticsManager>()
        .AsSingleton();
    // Called after the binding, so code that runs on completion can already resolve the service.
    // The error callback is never used.
    if (onCompleteCallback) {
        onCompleteCallback();
    }
}

} // namespace Modules::General
