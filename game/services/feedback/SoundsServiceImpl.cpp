/*
 * Stands between the stored switches and the sound player: the preferences hold the lasting
 * choice, the player only a pushed copy of it. The player is looked up again for each call and
 * never kept, and with no player a request is quietly dropped while the switches can still be read
 * and stored.
 */
#include "game/services/feedback/SoundsServiceImpl.h"

#include "game/services/PrefsKeys.h"
#include "game/services/feedback/SoundPlayerAccess.h"

#include <utility>

namespace Gx::Services {

namespace Keys = Gx::Constants::PrefsKeys::Sounds;

SoundsServiceImpl::SoundsServiceImpl(
    std::shared_ptr<IPrefsService> prefsService,
    const std::shared_ptr<Brindle::Services::Events::IGameEventService>& /*gameEventService*/)
    : prefsService(std::move(prefsService)) {
    // In this body the name prefsService means the parameter, already moved from; UpdateSwitches
    // reads the member, which is set by now.
    UpdateSwitches();
}

bool SoundsServiceImpl::IsMusicEnabled() {
    return prefsService->GetBool(Keys::MusicEnabled, true);
}

void SoundsServiceImpl::SetIsMusicEnabled(bool value) {
    // Store first: UpdateSwitches reads the value back from the preferences and would otherwise
    // push the old one.
    prefsService->SetBool(Keys::MusicEnabled, value);
    UpdateSwitches();
}

bool SoundsServiceImpl::IsSoundEnabled() {
    return prefsService->GetBool(Keys::SoundEnabled, true);
}

void SoundsServiceImpl::SetIsSoundEnabled(bool value) {
    prefsService->SetBool(Keys::SoundEnabled, value);
    UpdateSwitches();
}

// Both switches go out together, so a change of either one also replaces the music flag that
// PauseMusic set.
void SoundsServiceImpl::UpdateSwitches() {
    if (auto* player = SoundPlayerAccess::Player()) {
        player->SetIsMusicEnabled(IsMusicEnabled());
        player->SetIsSoundEnabled(IsSoundEnabled());
    }
}

ISoundsService::Handle SoundsServiceImpl::Play(const std::string& key, FinishCallback finishPlayCallback) {
    auto* player = SoundPlayerAccess::Player();
    // With no player the caller gets an empty handle and the finish callback is dropped without
    // being called.
    return player != nullptr ? player->Play(key, std::move(finishPlayCallback)) : Handle();
}

void SoundsServiceImpl::Pause(const Handle& handle) {
    if (auto* player = SoundPlayerAccess::Player()) {
        player->Pause(handle, {});
    }
}

void SoundsServiceImpl::Unpause(const Handle& handle) {
    if (auto* player = SoundPlayerAccess::Player()) {
        player->Unpause(handle, {});
    }
}

void SoundsServiceImpl::Stop(const Handle& handle) {
    if (auto* player = SoundPlayerAccess::Player()) {
        player->Stop(handle);
    }
}

void SoundsServiceImpl::PauseMusic() {
    if (auto* player = SoundPlayerAccess::Player()) {
        player->SetIsMusicEnabled(false);
    }
}

void SoundsServiceImpl::UnpauseMusic() {
    if (auto* player = SoundPlayerAccess::Player()) {
        // The switch is read now, not remembered from PauseMusic, so music switched off during the
        // pause stays off.
        player->SetIsMusicEnabled(IsMusicEnabled());
    }
}

void SoundsServiceImpl::MuteAll(const std::string& reason) {
    if (auto* player = SoundPlayerAccess::Player()) {
        player->MuteAll(reason);
    }
}

void SoundsServiceImpl::UnmuteAll(const std::string& reason) {
    if (auto* player = SoundPlayerAccess::Player()) {
        player->UnmuteAll(reason);
    }
}

} // namespace Gx::Services
