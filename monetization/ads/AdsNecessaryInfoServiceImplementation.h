#pragma once
// AdsNecessaryInfoServiceImplementation: a ready-made source of the player facts the advertising manager asks
// for (IAdvertisingNecessaryInfo), over the service locator's statistics and privacy managers. This game gives
// the manager its own facts instead and makes none of these.
//
// The managers are looked up lazily, at each read until found, then kept. Without a statistics manager the level
// is -1 and OnPlayerLevelUpdate never comes; without a privacy manager personal data counts as kept and
// OnPersonalDataDeletingDetect never comes. Once found, the statistics manager's level changes raise
// OnPlayerLevelUpdate with the level read anew, and the privacy event PrivacyPersonalDataDeletingDetected
// raises OnPersonalDataDeletingDetect. The subscriptions end with this object.
//
// Thread: the main thread; subscribing to its events from any thread.

#include "framework/ioc/EventAggregator.h"
#include "framework/runtime/IStatisticsManager.h"
#include "framework/runtime/abstraction/IAdvertisingNecessaryInfo.h"
#include "framework/runtime/abstraction/IPrivacyManager.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Modules::Advertising {

class AdsNecessaryInfoServiceImplementation final : public General::Abstraction::IAdvertisingNecessaryInfo {
public:
    BRINDLE_OBJECT(AdsNecessaryInfoServiceImplementation)

    AdsNecessaryInfoServiceImplementation() = default;
    AdsNecessaryInfoServiceImplementation(const AdsNecessaryInfoServiceImplementation&) = delete;
    AdsNecessaryInfoServiceImplementation& operator=(const AdsNecessaryInfoServiceImplementation&) = delete;
    AdsNecessaryInfoServiceImplementation(AdsNecessaryInfoServiceImplementation&&) = delete;
    AdsNecessaryInfoServiceImplementation& operator=(AdsNecessaryInfoServiceImplementation&&) = delete;
    ~AdsNecessaryInfoServiceImplementation() override;

    bool IsPersonalDataDeleted() const override;
    void AddOnPersonalDataDeletingDetect(PersonalDataDeletingHandler handler) override;
    void RemoveOnPersonalDataDeletingDetect(const PersonalDataDeletingHandler& handler) override;
    int CurrentPlayerLevel() const override;
    void AddOnPlayerLevelUpdate(PlayerLevelHandler handler) override;
    void RemoveOnPlayerLevelUpdate(const PlayerLevelHandler& handler) override;

private:
    std::shared_ptr<General::Abstraction::IPrivacyManager> PrivacyManager() const;
    std::shared_ptr<General::IStatisticsManager> StatisticsManager() const;
    void StatisticsManager_OnCurrentLevelChanged(int level);

    Runtime::ConcurrentEvent<> onPersonalDataDeletingDetect;
    Runtime::ConcurrentEvent<int> onPlayerLevelUpdate;
    mutable std::shared_ptr<General::Abstraction::IPrivacyManager> privacyManager;
    mutable std::shared_ptr<General::IStatisticsManager> statisticsManager;
    mutable Foundation::Ioc::SubscriptionTokenPtr privacySubscription;
};
BRINDLE_TYPE(AdsNecessaryInfoServiceImplementation, "Modules.Advertising", "AdsNecessaryInfoServiceImplementation",
             Bases<General::Abstraction::IAdvertisingNecessaryInfo>);

} // namespace Modules::Advertising
