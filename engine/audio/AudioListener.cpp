/*
 * Keeps the enabled listeners in one list, in the order they were enabled, and the front one is
 * the listener that counts.
 */
#include "engine/audio/AudioListener.h"

#include "engine/assets/ComponentRegistry.h"

#include <algorithm>
#include <vector>

namespace Engine {

BRINDLE_COMPONENT(AudioListener);

namespace {

std::vector<AudioListener*>& Listeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

} // namespace

AudioListener* AudioListener::Current() noexcept {
    return Listeners().empty() ? nullptr : Listeners().front();
}

void AudioListener::OnEnable() {
    Listeners().push_back(this);
}

void AudioListener::OnDisable() {
    auto& listeners = Listeners();
    // Erasing keeps the others' order, so the next oldest takes over.
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

} // namespace Engine
