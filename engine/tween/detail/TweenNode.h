#pragma once
// TweenNode: the pooled state of one tween or sequence, behind the Tween and Sequence handles. The manager
// (TweenManager.h) owns every node for the life of its loop and reuses them: a killed node gets a new
// generation at once, so old handles read it as gone, and returns to the pool only when no tween code is
// running, so memory under a running callback stays valid.
//
// Time. A node's position runs over its whole timeline: its delay, then its loops of `duration` each (endless
// when loops is -1). It begins (captures its start values) when its position reaches the end of its delay, and
// completes when the position reaches the end of its last loop.
//
// Internal to the tween module. Thread: the main thread only.

#include "engine/core/math/AnimationCurve.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenKey.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/detail/TweenMotion.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace Engine::Detail {

struct TweenNode;

// One step of a sequence: a nested tween or a callback, at its position in the sequence.
struct SequenceItem {
    double start = 0.0;
    // The end of a nested tween's whole timeline; the position of a callback.
    double end = 0.0;
    TweenNode* child = nullptr;
    std::function<void()> callback;
    // The pass of the sequence in which the callback last ran.
    std::uint64_t firedPass = 0;
};

struct TweenNode {
    // Changes when the node is killed; a handle holds the generation it was made with.
    std::uint32_t generation = 1;
    bool live = false;
    bool isSequence = false;
    TweenNode* parent = nullptr;
    // The place in the manager's list of top-level tweens, or -1.
    int listIndex = -1;

    TweenKey id;
    TweenKey target;
    double delay = 0.0;
    double duration = 0.0;
    // -1 is endless.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    bool easeByCurve = false;
    AnimationCurve easeCurve;
    TweenPhase phase = TweenPhase::Normal;
    bool unscaledTime = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // The frame in which the tween was made: it first moves in a later frame.
    std::int32_t creationFrame = 0;
    // Moved at least once (or nested): its timing is fixed from then on.
    bool locked = false;
    // Its position has reached the end of its delay once: start values are captured.
    bool started = false;
    bool completed = false;
    // A nested tween whose animated object died: the sequence goes on without it.
    bool dead = false;
    double position = 0.0;
    // Counts the calls that moved the node (TweenManager).
    std::uint64_t moves = 0;

    // A tween's motion.
    MotionSlot motion;

    // A sequence's steps in the order they were added, and the times at which something happens in it
    // (steps beginning and ending, callbacks), sorted, set when it begins.
    std::vector<SequenceItem> items;
    std::vector<double> events;
    // Where the next Append lands, and where Join puts a step (the position of the last step added).
    double appendAt = 0.0;
    double joinAt = 0.0;
    // The sequence's play head inside the current loop, and the loop being played.
    double cursor = 0.0;
    std::int64_t pass = 0;
    bool passBackward = false;
    // The current loop has not played anything yet: steps at its very start are still ahead.
    bool passFresh = true;
    // Counts the loops played, so that a callback runs once per loop.
    std::uint64_t passSerial = 1;

    // Loops of no length end at once, however many were asked for.
    bool endless() const noexcept { return loops < 0 && duration > 0.0; }
    double total() const noexcept {
        if (duration <= 0.0) {
            return delay;
        }
        return endless() ? std::numeric_limits<double>::infinity() : delay + duration * static_cast<double>(loops);
    }
    TweenNode& root() noexcept {
        TweenNode* node = this;
        while (node->parent != nullptr) {
            node = node->parent;
        }
        return *node;
    }
};

} // namespace Engine::Detail
