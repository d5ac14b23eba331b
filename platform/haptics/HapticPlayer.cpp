/*
 * Records and logs a haptic request, then plays it as a rumble if a game controller is open. The
 * record list and the controller sit in one function-local static, which the static methods share
 * without a lock. OpenRumble must have succeeded before Play can move a motor, and CloseRumble
 * gives back both the controller and the SDL subsystem.
 */
#include "platform/haptics/HapticPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <SDL.h>

#include <array>
#include <cstdint>

namespace Platform {

namespace {

// Strengths of the low- and high-frequency motors, 0 to 0xFFFF, and how long they run.
struct Pattern {
    std::uint16_t low;
    std::uint16_t high;
    std::uint32_t milliseconds;
};

// Each kind's rumble: the impacts by strength, the notifications a little longer, the selection a tick.
constexpr std::array<Pattern, 8> kPatterns{{
    {0x1000, 0x3000, 15},  // Selection
    {0x4000, 0x6000, 80},  // Success
    {0x6000, 0x8000, 120}, // Warning
    {0x9000, 0xB000, 160}, // Failure
    {0x2000, 0x4000, 25},  // LightImpact
    {0x5000, 0x7000, 35},  // MediumImpact
    {0x9000, 0xC000, 50},  // HeavyImpact
    {0, 0, 0},             // None
}};

struct State {
    std::vector<HapticRecord> played;
    SDL_GameController* controller = nullptr;
};

State& Current() {
    static State state;
    return state;
}

} // namespace

void HapticPlayer::Play(HapticType type) {
    State& state = Current();
    state.played.push_back(HapticRecord{type, Engine::Time::realtimeSinceStartupAsDouble()});
    Engine::Debug::Log("Haptic: " + Runtime::EnumName(type));
    // The enum's value is the index, so kPatterns must keep HapticType's order: Warning, 2, reads
    // {0x6000, 0x8000, 120}.
    const auto index = static_cast<std::size_t>(type);
    if (state.controller == nullptr || index >= kPatterns.size() || kPatterns[index].milliseconds == 0) {
        return;
    }
    const Pattern& pattern = kPatterns[index];
    SDL_GameControllerRumble(state.controller, pattern.low, pattern.high, pattern.milliseconds);
}

const std::vector<HapticRecord>& HapticPlayer::Played() noexcept {
    return Current().played;
}

void HapticPlayer::ClearPlayed() noexcept {
    Current().played.clear();
}

bool HapticPlayer::OpenRumble() {
    State& state = Current();
    if (state.controller != nullptr) {
        return true;
    }
    // SDL counts subsystem starts, so this one needs one matching SDL_QuitSubSystem: below when no
    // controller fits, otherwise in CloseRumble.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        return false;
    }
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index)) {
            continue;
        }
        SDL_GameController* controller = SDL_GameControllerOpen(index);
        if (controller != nullptr && SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
            state.controller = controller;
            return true;
        }
        // A controller without rumble is closed before the next is tried, or its handle would
        // leak.
        if (controller != nullptr) {
            SDL_GameControllerClose(controller);
        }
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return false;
}

void HapticPlayer::CloseRumble() {
    State& state = Current();
    // Without an open controller there is no subsystem start to undo, so a second call does
    // nothing.
    if (state.controller != nullptr) {
        SDL_GameControllerClose(state.controller);
        state.controller = nullptr;
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool HapticPlayer::hasRumble() noexcept {
    return Current().controller != nullptr;
}

} // namespace Platform
