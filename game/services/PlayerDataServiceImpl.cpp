/*
 * Keeps the player's level number and match count in the prefs service and moves them on when the
 * game's result events fire. The numbers are not cached: a getter reads the store, and a handler
 * reads, adds one and writes back. Preparing the result counts a match; preparing the level exit
 * advances the level and then tells the listeners.
 */
#include "game/services/PlayerDataServiceImpl.h"

#include "game/services/PrefsKeys.h"
#include "runtime/Errors.h"

#include <limits>
#include <utility>

namespace Gx::Services {

namespace Keys = Constants::PrefsKeys;
using Brindle::Services::Events::GameEvent;

PlayerDataServiceImpl::PlayerDataServiceImpl(
    std::shared_ptr<IPrefsService> prefsService,
    std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService)
    : prefsService(std::move(prefsService)), gameEventService(std::move(gameEventService)) {
    // The parameters have the members' names and are already moved from, so the checks must go
    // through this->.
    if (this->prefsService == nullptr) {
        throw Runtime::ArgumentNullError("prefsService");
    }
    if (this->gameEventService == nullptr) {
        throw Runtime::ArgumentNullError("gameEventService");
    }
    skins = std::make_shared<Gx::Services::Skins>(this->prefsService);
    auto& results = this->gameEventService->GetResultEvents();
    results.PreparingResultEnter.Add(
        GameEvent<>::Handler(this, &PlayerDataServiceImpl::ResultEvents_OnPreparingResultEnter));
    results.PreparingLevelExit.Add(
        GameEvent<>::Handler(this, &PlayerDataServiceImpl::ResultEvents_OnPreparingLevelExit));
}

// The hub keeps the service for the life of the process; a service made and dropped by a test takes its
// handlers away with it.
PlayerDataServiceImpl::~PlayerDataServiceImpl() {
    auto& results = gameEventService->GetResultEvents();
    // The handlers were given a bare this, so both must be gone before the object is; each is
    // named by the same object and method as when it was added.
    results.PreparingResultEnter.Remove(
        GameEvent<>::Handler(this, &PlayerDataServiceImpl::ResultEvents_OnPreparingResultEnter));
    results.PreparingLevelExit.Remove(
        GameEvent<>::Handler(this, &PlayerDataServiceImpl::ResultEvents_OnPreparingLevelExit));
}

std::int32_t PlayerDataServiceImpl::CurrentLevel() {
    return prefsService->GetInt(Keys::CurrentLevel, 1);
}

std::int32_t PlayerDataServiceImpl::MatchesPlayed() {
    return prefsService->GetInt(Keys::MatchesPlayed, 0);
}

std::int32_t PlayerDataServiceImpl::KeyEarnLatestLevel() {
    // The fallback -1 lies below the level fallback of 1, so a player who has earned no key is not
    // taken for one who earned it on the first level.
    return prefsService->GetInt(Keys::LatestKeyEarnLevel, -1);
}

void PlayerDataServiceImpl::WriteKeyEarnLatestLevel() {
    // Takes the level as it stands at the call: with 5 stored it records 5 before the level exit
    // handler runs and 6 after it.
    prefsService->SetInt(Keys::LatestKeyEarnLevel, CurrentLevel());
}

namespace {
// One more, kept at the 32-bit limit (the counters never come near it in play, but a damaged store might).
std::int32_t Next(std::int32_t value) {
    // The limit is tested before the addition because signed overflow is undefined behaviour.
    return value == std::numeric_limits<std::int32_t>::max() ? value : value + 1;
}
} // namespace

void PlayerDataServiceImpl::ResultEvents_OnPreparingResultEnter() {
    prefsService->SetInt(Keys::MatchesPlayed, Next(MatchesPlayed()));
}

void PlayerDataServiceImpl::ResultEvents_OnPreparingLevelExit() {
    // Listeners get the level just left, not the new one: with 4 stored, 5 is written and 4 is
    // sent. The write comes first, so a listener that calls CurrentLevel() already reads 5.
    const std::int32_t left = CurrentLevel();
    prefsService->SetInt(Keys::CurrentLevel, Next(left));
    currentLevelChanged.Invoke(left);
}

} // namespace Gx::Services
