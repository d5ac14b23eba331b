#pragma once
// AnimationClip: the motion a state of an animation controller plays: how long it lasts, whether it loops, its
// keyframed tracks and its events. Clips are records inside controller assets (AnimatorController.h).
//
// Tracks. Each track is one curve of seconds to value, written to one channel of one object: the object at
// `path`, a '/'-separated path of child names below the animator's object ("" for the object itself,
// Transform::Find), and the channel `property`:
//   "position.x|y|z", "rotation.x|y|z" (local Euler angles in degrees), "scale.x|y|z"   the local transform
//   any other name ("alpha", "fillAmount", ...)     a named float of a component on that object
//                                                   (IPropertyTarget.h), the first one that has the name
// Channels a clip does not animate keep the values they have.
//
// Events. At its time (seconds, 0 .. length) an event calls the handler named `function` on the components of
// the animator's object (AnimationEvents.h), once per pass of the clip; a looping clip calls them again each loop.
//
// Thread: records; the main thread reads them.

#include "engine/core/math/AnimationCurve.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <vector>

namespace Engine {

struct AnimationTrack {
    std::string path;
    std::string property;
    AnimationCurve curve;
    BRINDLE_FIELDS(AnimationTrack, BRINDLE_FIELD(path), BRINDLE_FIELD(property), BRINDLE_FIELD(curve))
};
BRINDLE_TYPE(AnimationTrack, "Engine", "AnimationTrack");

struct AnimationClipEvent {
    float time = 0.0F;
    std::string function;
    BRINDLE_FIELDS(AnimationClipEvent, BRINDLE_FIELD(time), BRINDLE_FIELD(function))
};
BRINDLE_TYPE(AnimationClipEvent, "Engine", "AnimationClipEvent");

struct AnimationClip {
    // Seconds; a clip of length 0 holds its pose.
    float length = 0.0F;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationClipEvent> events;
    BRINDLE_FIELDS(AnimationClip, BRINDLE_FIELD(length), BRINDLE_FIELD(loop), BRINDLE_FIELD(tracks),
                   BRINDLE_FIELD(events))
};
BRINDLE_TYPE(AnimationClip, "Engine", "AnimationClip");

} // namespace Engine
