#pragma once
// Haptics: the phone's vibration patterns, played by kind.
//
// Main types: HapticType (the eight kinds: selection 0, success 1, warning 2, failure 3, light impact 4, medium
// impact 5, heavy impact 6, none 7) and HapticPlayer.
//
// On this machine there is no phone motor: every Play is recorded in order (Played(), with the real time since
// start-up) and written to the log as "Haptic: <kind>", and, once the application has opened the rumble
// (OpenRumble, with a window), played as a short rumble of the kind's strength on the first game controller that
// has one. Each kind plays its own pattern; there is no plain-vibration fallback for a kind a device cannot play
// (it is recorded and logged, and the device stays still). None plays nothing but is recorded.
//
// Thread: the main thread only.

#include "runtime/EnumInfo.h"

#include <string>
#include <vector>

namespace Platform {

enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,
};
BRINDLE_ENUM(HapticType, "Platform", "HapticType", Selection, Success, Warning, Failure, LightImpact, MediumImpact,
             HeavyImpact, None);

struct HapticRecord {
    HapticType type = HapticType::None;
    double realTime = 0.0;
};

class HapticPlayer {
public:
    static void Play(HapticType type);
    // Every Play so far, in order.
    static const std::vector<HapticRecord>& Played() noexcept;
    static void ClearPlayed() noexcept;

    // Looks for a game controller with rumble (SDL2); false when there is none. CloseRumble lets it go.
    static bool OpenRumble();
    static void CloseRumble();
    static bool hasRumble() noexcept;
};

} // namespace Platform
