#pragma once
// CompiledController: an animator's checked, indexed copy of its controller (AnimatorController.h): parameters,
// states and transitions by index, parameter ids by hash, clip tracks grouped by the channel they write, events in
// time order. An animator compiles its controller when it takes it, so a mistake in the content is reported then
// and once, and later changes to the asset do not reach an animator that is playing it.
//
// Internal to the animation module. Thread: the main thread only.

#include "engine/animation/AnimatorController.h"
#include "engine/core/math/AnimationCurve.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class StateBehaviourType;

namespace Detail {

struct CompiledCondition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int threshold = 0;
};

struct CompiledTransition {
    int destination = 0;
    std::vector<CompiledCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0F;
    // One of the conditions is a trigger.
    bool byTrigger = false;
};

enum class TrackChannel { Position, Rotation, Scale, Property };

// The curves of a clip that write one channel of one object.
struct CompiledTrack {
    std::string path;
    TrackChannel channel = TrackChannel::Property;
    // Transform channels: a curve per axis, or none for an axis the clip leaves alone.
    std::array<std::optional<AnimationCurve>, 3> axes;
    // A named float.
    std::string property;
    AnimationCurve curve;
};

struct CompiledState {
    std::string name;
    std::int32_t hash = 0;
    float length = 0.0F;
    bool loop = false;
    std::vector<CompiledTrack> tracks;
    // Sorted by time; equal times in the order the clip lists them.
    std::vector<AnimationClipEvent> events;
    std::vector<CompiledTransition> transitions;
    std::vector<const StateBehaviourType*> behaviours;
};

struct CompiledParameter {
    std::string name;
    std::int32_t hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    int defaultValue = 0;
};

struct CompiledController {
    // Runtime::FormatError "AnimatorController '<name>': <problem>" for content that breaks the rules of
    // AnimatorController.h.
    static std::shared_ptr<const CompiledController> Compile(const AnimatorController& controller);

    std::vector<CompiledParameter> parameters;
    std::vector<CompiledState> states;
    std::vector<CompiledTransition> anyState;
    int defaultState = 0;

    // The parameter with that hash, or -1.
    int FindParameter(std::int32_t hash) const noexcept;
};

} // namespace Detail
} // namespace Engine
