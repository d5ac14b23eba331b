/*
 * Holds the locator's container and one cached pointer per typed getter in a single process-wide
 * state behind one mutex. Each getter only names its cache field; Cached returns the stored
 * pointer or asks the container and stores what it answers. A null answer is not remembered as
 * final, so a getter called before its service is registered asks again on the next call.
 */
#include "framework/runtime/Services.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Modules::General {

namespace {

using namespace Abstraction;

// The container is set from construction on and is only ever swapped for another one, so readers
// need no null check. A null cache field means that no answer has been stored yet.
struct LocatorState {
    std::mutex mutex;
    std::shared_ptr<Foundation::Ioc::ServiceContainer> container =
        std::make_shared<Foundation::Ioc::ServiceContainer>();
    std::shared_ptr<IAdvertisingManager> advertisingManager;
    std::shared_ptr<ISoundManager> soundManager;
    std::shared_ptr<IAbTestService> abTestService;
    std::shared_ptr<IAdvertisingManagerSettings> advertisingManagerSettings;
    std::shared_ptr<IStatisticsManager> statisticsManager;
    std::shared_ptr<IAnalyticsManager> analyticsManager;
    std::shared_ptr<IAnalyticsManagerSettings> analyticsManagerSettings;
    std::shared_ptr<IPrivacyManager> privacyManager;
    std::shared_ptr<ISystemPopupService> systemPopupService;
    std::shared_ptr<IEventsSamplingService> eventsSamplingService;
};

LocatorState& State() {
    static LocatorState state;
    return state;
}

// The cached answer, or the container's answer, which becomes the cached one unless another thread cached one
// first. The container is asked outside the lock: resolving may build services that use the locator.
template <class T> std::shared_ptr<T> Cached(std::shared_ptr<T> LocatorState::*cache) {
    // The member pointer selects both the field and the type to resolve:
    // &LocatorState::soundManager makes T ISoundManager.
    LocatorState& state = State();
    std::shared_ptr<Foundation::Ioc::ServiceContainer> container;
    {
        const std::lock_guard lock(state.mutex);
        if (state.*cache != nullptr) {
            return state.*cache;
        }
        // This copy keeps the container alive during the unlocked resolve, even if ResetForTests
        // replaces it meanwhile.
        container = state.container;
    }
    std::shared_ptr<T> found = Foundation::Ioc::GetService<T>(*container);
    const std::lock_guard lock(state.mutex);
    // If two threads both miss and resolve X and Y, the one that locks first stores X, and the
    // other drops Y and returns X too. Because found is declared before the lock, Y is released
    // after the unlock, so its destructor can call the locator without blocking on this mutex.
    if (state.*cache == nullptr) {
        state.*cache = std::move(found);
    }
    return state.*cache;
}

} // namespace

std::shared_ptr<Foundation::Ioc::IServiceContainer> Services::Container() {
    LocatorState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.container;
}

std::shared_ptr<IAdvertisingManager> Services::AdvertisingManager() {
    return Cached(&LocatorState::advertisingManager);
}
std::shared_ptr<ISoundManager> Services::SoundManager() {
    return Cached(&LocatorState::soundManager);
}
std::shared_ptr<IAbTestService> Services::AbTestService() {
    return Cached(&LocatorState::abTestService);
}
std::shared_ptr<IAdvertisingManagerSettings> Services::AdvertisingManagerSettings() {
    return Cached(&LocatorState::advertisingManagerSettings);
}
std::shared_ptr<IStatisticsManager> Services::StatisticsManager() {
    return Cached(&LocatorState::statisticsManager);
}
std::shared_ptr<IAnalyticsManager> Services::AnalyticsManager() {
    return Cached(&LocatorState::analyticsManager);
}
std::shared_ptr<IAnalyticsManagerSettings> Services::AnalyticsManagerSettings() {
    return Cached(&LocatorState::analyticsManagerSettings);
}
std::shared_ptr<IPrivacyManager> Services::PrivacyManager() {
    return Cached(&LocatorState::privacyManager);
}
std::shared_ptr<ISystemPopupService> Services::SystemPopupService() {
    return Cached(&LocatorState::systemPopupService);
}
std::shared_ptr<IEventsSamplingService> Services::EventsSamplingService() {
    return Cached(&LocatorState::eventsSamplingService);
}

void Services::ResetForTests() {
    LocatorState& state = State();
    auto fresh = std::make_shared<Foundation::Ioc::ServiceContainer>();
    // Released after the unlock: a service's destructor may use the locator.
    std::vector<std::shared_ptr<void>> released;
    const std::lock_guard lock(state.mutex);
    // Each exchange empties a field and moves its old pointer into released, which is declared
    // before the lock and therefore destroyed after it. A cache field added to LocatorState needs
    // a line here, or its getter would keep returning the old container's service after a reset.
    released.emplace_back(std::exchange(state.container, std::move(fresh)));
    released.emplace_back(std::exchange(state.advertisingManager, nullptr));
    released.emplace_back(std::exchange(state.soundManager, nullptr));
    released.emplace_back(std::exchange(state.abTestService, nullptr));
    released.emplace_back(std::exchange(state.advertisingManagerSettings, nullptr));
    released.emplace_back(std::exchange(state.statisticsManager, nullptr));
    released.emplace_back(std::exchange(state.analyticsManager, nullptr));
    released.emplace_back(std::exchange(state.analyticsManagerSettings, nullptr));
    released.emplace_back(std::exchange(state.privacyManager, nullptr));
    released.emplace_back(std::exchange(state.systemPopupService, nullptr));
    released.emplace_back(std::exchange(state.eventsSamplingService, nullptr));
}

} // namespace Modules::General
