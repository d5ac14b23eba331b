/*
 * Answers questions about the player's level and personal data from two managers found on demand,
 * and passes their change notices on through its own two events. The private getters both look a
 * manager up and subscribe to it, so the first read that finds a manager also starts the
 * forwarding. The destructor undoes whichever subscriptions were made.
 */
#include "monetization/ads/AdsNecessaryInfoServiceImplementation.h"

#include "framework/ioc/EventDispatcher.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/abstraction/PrivacyEvents.h"

#include <utility>

namespace Modules::Advertising {

AdsNecessaryInfoServiceImplementation::~AdsNecessaryInfoServiceImplementation() {
    if (privacySubscription != nullptr) {
        General::EventDispatcher::Unsubscribe(privacySubscription);
    }
    if (statisticsManager != nullptr) {
        statisticsManager->RemoveOnCurrentLevelChanged(General::IStatisticsManager::CurrentLevelChangedHandler(
            this, &AdsNecessaryInfoServiceImplementation::StatisticsManager_OnCurrentLevelChanged));
    }
}

std::shared_ptr<General::Abstraction::IPrivacyManager> AdsNecessaryInfoServiceImplementation::PrivacyManager() const {
    if (privacyManager == nullptr) {
        privacyManager = General::Services::PrivacyManager();
        if (privacyManager != nullptr) {
            // The lambda holds a bare pointer to the event member, which stays valid because the
            // destructor unsubscribes before the members are destroyed.
            const Runtime::ConcurrentEvent<>* raised = &onPersonalDataDeletingDetect;
            privacySubscription =
                General::EventDispatcher::Subscribe<General::Abstraction::PrivacyPersonalDataDeletingDetected>(
                    [raised](const std::shared_ptr<const General::Abstraction::PrivacyPersonalDataDeletingDetected>&) {
                        raised->Invoke();
                    });
        }
    }
    return privacyManager;
}

std::shared_ptr<General::IStatisticsManager> AdsNecessaryInfoServiceImplementation::StatisticsManager() const {
    if (statisticsManager == nullptr) {
        statisticsManager = General::Services::StatisticsManager();
        if (statisticsManager != nullptr) {
            // The getter is const so that const reads can trigger the lookup, but the handler
            // needs a non-const object; the destructor removes it by building an equal handler
            // from the same object and method.
            auto* self = const_cast<AdsNecessaryInfoServiceImplementation*>(this);
            statisticsManager->AddOnCurrentLevelChanged(General::IStatisticsManager::CurrentLevelChangedHandler(
                self, &AdsNecessaryInfoServiceImplementation::StatisticsManager_OnCurrentLevelChanged));
        }
    }
    return statisticsManager;
}

void AdsNecessaryInfoServiceImplementation::StatisticsManager_OnCurrentLevelChanged(int /*level*/) {
    // The manager pointer is stored before the handler is added, so this read uses the kept
    // manager and does no new lookup.
    onPlayerLevelUpdate.Invoke(CurrentPlayerLevel());
}

bool AdsNecessaryInfoServiceImplementation::IsPersonalDataDeleted() const {
    const std::shared_ptr<General::Abstraction::IPrivacyManager> manager = PrivacyManager();
    return manager != nullptr && manager->WasPersonalDataDeleted();
}

int AdsNecessaryInfoServiceImplementation::CurrentPlayerLevel() const {
    const std::shared_ptr<General::IStatisticsManager> manager = StatisticsManager();
    return manager != nullptr ? manager->CurrentLevelNumber() : -1;
}

// Adding a handler looks nothing up: notices are forwarded only after IsPersonalDataDeleted has
// found the privacy manager.
void AdsNecessaryInfoServiceImplementation::AddOnPersonalDataDeletingDetect(PersonalDataDeletingHandler handler) {
    onPersonalDataDeletingDetect.Add(std::move(handler));
}
void AdsNecessaryInfoServiceImplementation::RemoveOnPersonalDataDeletingDetect(
    const PersonalDataDeletingHandler& handler) {
    onPersonalDataDeletingDetect.Remove(handler);
}
// Likewise, level updates start only after CurrentPlayerLevel has found the statistics manager.
void AdsNecessaryInfoServiceImplementation::AddOnPlayerLevelUpdate(PlayerLevelHandler handler) {
    onPlayerLevelUpdate.Add(std::move(handler));
}
void AdsNecessaryInfoServiceImplementation::RemoveOnPlayerLevelUpdate(const PlayerLevelHandler& handler) {
    onPlayerLevelUpdate.Remove(handler);
}

} // namespace Modules::Advertising
