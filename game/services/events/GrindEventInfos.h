#pragma once
// The payload records of the grinding events: made fresh by the raiser for each raise and read by the listeners.

namespace Brindle::Services::Events {

// GrindFinished: the grindable's progress at the moment the grind finished.
struct GrindFinishEventInfo {
    // The share of the volume to cut that was removed (0 to 1).
    float CorrectProgress = 0.0F;
    // The share of the volume to save that was lost, already scaled by the remote multiplier (from 0).
    float IncorrectProgress = 0.0F;
};

// ProgressBarSetActive: show or hide the grind progress bar.
struct ProgressBarActivateInfo {
    bool isActive = false;
    bool isAnimated = false;
};

} // namespace Brindle::Services::Events
