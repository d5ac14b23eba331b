#pragma once
// StatisticsManager: the player's stored counters and switches (IStatisticsManager) over CustomPrefs, under
// fixed keys. A queued framework service (Order -10, ServiceId 20) that registers itself as the singleton of
// IStatisticsManager and completes at once; this game does not queue it.
//
// Setters never save at once. The switches and the country code are stored on every set; the keys count and the
// soft currency only when they change; the level only when it changes (a missing level counts as 1), and then
// OnCurrentLevelChanged is raised with the new level.
//
// IsLocatedInChina compares the country code with "cn" (ISO 3166 for China), exactly.
//
// Thread: the main thread only.

#include "framework/runtime/IRegisterable.h"
#include "framework/runtime/IStatisticsManager.h"
#include "framework/runtime/KnownServiceTypes.h"
#include "runtime/Event.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>

namespace Modules::General {

class StatisticsManager final : public IStatisticsManager,
                                public InitializationQueue::IRegisterable,
                                public std::enable_shared_from_this<StatisticsManager> {
public:
    BRINDLE_OBJECT(StatisticsManager)

    static constexpr std::string_view kVibrationKey = "settings_vibration_state";
    static constexpr std::string_view kMusicKey = "settings_music_state";
    static constexpr std::string_view kSoundKey = "settings_sound_state";
    static constexpr std::string_view kCurrentLevelKey = "current_level_number";
    static constexpr std::string_view kKeysCountKey = "current_keys_count";
    static constexpr std::string_view kSoftCurrencyKey = "soft_currency";
    static constexpr std::string_view kGameRatedKey = "was_game_rated";
    static constexpr std::string_view kRateShownKey = "was_rate_us_shown";
    static constexpr std::string_view kCountryCodeKey = "country_code";
    static constexpr std::string_view kChinaCountryCode = "cn";

    void AddOnCurrentLevelChanged(CurrentLevelChangedHandler handler) override;
    void RemoveOnCurrentLevelChanged(const CurrentLevelChangedHandler& handler) override;

    bool IsVibrationEnabled() const override;
    void SetIsVibrationEnabled(bool value) override;
    bool IsMusicEnabled() const override;
    void SetIsMusicEnabled(bool value) override;
    bool IsSoundEnabled() const override;
    void SetIsSoundEnabled(bool value) override;
    int CurrentLevelNumber() const override;
    void SetCurrentLevelNumber(int value) override;
    int CurrentKeysCount() const override;
    void SetCurrentKeysCount(int value) override;
    int SoftCurrency() const override;
    void SetSoftCurrency(int value) override;
    bool WasGameRated() const override;
    void SetWasGameRated(bool value) override;
    bool WasGameRateShown() const override;
    void SetWasGameRateShown(bool value) override;
    std::string CountryCode() const override;
    void SetCountryCode(std::string value) override;
    bool IsLocatedInChina() const override;

    int Order() const override { return -10; }
    int ServiceId() const override { return 20; }
    void Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                  ErrorCallback onErrorCallback) override;

private:
    Runtime::Event<int> onCurrentLevelChanged_;
};
BRINDLE_TYPE(StatisticsManager, "Modules.General", "StatisticsManager",
             Bases<IStatisticsManager, InitializationQueue::IRegisterable>);
BRINDLE_QUEUE_SERVICE(StatisticsManager);

} // namespace Modules::General
