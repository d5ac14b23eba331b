/*
 * Carries out the settings, controls and queries of tween handles on the nodes behind them. A
 * handle is a node pointer with a generation; Live turns the pair into a usable node or null, so a
 * handle to a finished tween changes nothing and reads as a default. Settings that shape the
 * timeline or the callbacks go through Open, which also refuses a locked node. Moving and ending a
 * tween are left to the current TweenManager.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/detail/TweenManager.h"
#include "engine/tween/detail/TweenNode.h"
#include "runtime/Errors.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Engine::Detail {
namespace {

// The node's settings that fix its timeline or its callbacks may change only before it moves.
TweenNode* Open(TweenNode* node, std::uint32_t generation, const char* what) {
    TweenNode* live = TweenControl::Live(node, generation);
    // A tween that is gone is no error: null is returned and the caller skips its setting. Only a
    // live, locked node throws.
    if (live != nullptr && live->locked) {
        throw Runtime::InvalidOperationError(std::string("The ") + what +
                                             " of a tween cannot change once it has moved or is in a sequence.");
    }
    return live;
}

TweenMotion* MotionOf(TweenNode& node, const char* operation) {
    // A sequence counts as having no motion, and a tween whose motion is null is refused in the
    // same way.
    TweenMotion* motion = node.isSequence ? nullptr : node.motion.get();
    if (motion == nullptr) {
        throw Runtime::InvalidOperationError(std::string(operation) + " needs a tween of a value, not a sequence.");
    }
    return motion;
}

} // namespace

TweenNode* TweenControl::Live(TweenNode* node, std::uint32_t generation) noexcept {
    // The generation tells this tween from another that used the same node: a handle of generation
    // 4 gets null once the node has 5. The flags are read through the pointer, so a node's memory
    // must stay valid for as long as handles to it are used.
    return node != nullptr && node->live && node->generation == generation ? node : nullptr;
}

// The id and the target go through Live and not Open, so they may still change after the tween has
// moved or entered a sequence.
void TweenControl::SetId(TweenNode* node, std::uint32_t generation, const TweenKey& id) {
    if (TweenNode* live = Live(node, generation)) {
        live->id = id;
    }
}

void TweenControl::SetTarget(TweenNode* node, std::uint32_t generation, const TweenKey& target) {
    if (TweenNode* live = Live(node, generation)) {
        live->target = target;
    }
}

void TweenControl::SetEase(TweenNode* node, std::uint32_t generation, Ease ease) {
    if (TweenNode* live = Open(node, generation, "ease")) {
        if (live->isSequence) {
            throw Runtime::InvalidOperationError("A sequence plays its steps in plain time; ease its tweens.");
        }
        live->ease = ease;
        // The last SetEase wins: this flag tells whether the named ease or the stored curve is in
        // force.
        live->easeByCurve = false;
    }
}

void TweenControl::SetEase(TweenNode* node, std::uint32_t generation, const AnimationCurve& curve) {
    if (TweenNode* live = Open(node, generation, "ease")) {
        if (live->isSequence) {
            throw Runtime::InvalidOperationError("A sequence plays its steps in plain time; ease its tweens.");
        }
        live->easeCurve = curve;
        live->easeByCurve = true;
    }
}

void TweenControl::SetDelay(TweenNode* node, std::uint32_t generation, float seconds) {
    // Written as a negation so that NaN, which fails seconds >= 0, is refused too. The argument is
    // checked before the handle, so a bad delay throws even for a finished tween.
    if (!(seconds >= 0.0F) || std::isinf(seconds)) {
        throw Runtime::ArgumentOutOfRangeError("seconds", "A delay must be a finite time of 0 or more.");
    }
    if (TweenNode* live = Open(node, generation, "delay")) {
        live->delay = seconds;
    }
}

void TweenControl::SetLoops(TweenNode* node, std::uint32_t generation, int loops, LoopType type) {
    // 1 is a single play; 0 and -2 are refused, again before the handle is looked at.
    if (loops == 0 || loops < -1) {
        throw Runtime::ArgumentOutOfRangeError("loops", "Loops are -1 (endless) or 1 and more.");
    }
    if (TweenNode* live = Open(node, generation, "loops")) {
        live->loops = loops;
        live->loopType = type;
    }
}

void TweenControl::SetPhase(TweenNode* node, std::uint32_t generation, TweenPhase phase) {
    if (TweenNode* live = Open(node, generation, "update phase")) {
        live->phase = phase;
    }
}

void TweenControl::SetUnscaledTime(TweenNode* node, std::uint32_t generation, bool unscaled) {
    if (TweenNode* live = Open(node, generation, "time")) {
        live->unscaledTime = unscaled;
    }
}

void TweenControl::SetRelative(TweenNode* node, std::uint32_t generation) {
    if (TweenNode* live = Open(node, generation, "end value")) {
        TweenMotion* motion = MotionOf(*live, "SetRelative");
        // captured() is asked first, so a motion that has read its start is not touched. A false
        // from the motion's own SetRelative means that it has no relative form.
        if (motion->captured() || !motion->SetRelative()) {
            throw Runtime::InvalidOperationError("This tween has no relative form, or has read its start already.");
        }
    }
}

void TweenControl::From(TweenNode* node, std::uint32_t generation) {
    if (TweenNode* live = Open(node, generation, "start value")) {
        TweenMotion* motion = MotionOf(*live, "From");
        // The same order as in SetRelative: MakeFrom is tried only while the start is unread.
        if (motion->captured() || !motion->MakeFrom()) {
            throw Runtime::InvalidOperationError("This tween has no From form, or has read its start already.");
        }
    }
}

void TweenControl::OnComplete(TweenNode* node, std::uint32_t generation, std::function<void()> callback) {
    if (TweenNode* live = Open(node, generation, "callbacks")) {
        // A tween holds one callback of each kind, so a second call replaces the first.
        live->onComplete = std::move(callback);
    }
}

void TweenControl::OnUpdate(TweenNode* node, std::uint32_t generation, std::function<void()> callback) {
    if (TweenNode* live = Open(node, generation, "callbacks")) {
        live->onUpdate = std::move(callback);
    }
}

void TweenControl::Goto(TweenNode* node, std::uint32_t generation, float time) {
    if (TweenNode* live = Live(node, generation)) {
        // A locked tween may still be moved, so Live is enough here; only a parent rules it out,
        // since the sequence sets the time of its steps.
        if (live->parent != nullptr) {
            throw Runtime::InvalidOperationError("A tween inside a sequence moves with its sequence.");
        }
        TweenManager::Current().Goto(*live, time);
    }
}

void TweenControl::Kill(TweenNode* node, std::uint32_t generation, bool complete) {
    if (TweenNode* live = Live(node, generation)) {
        TweenManager& manager = TweenManager::Current();
        // Completion is for tweens that stand alone: one inside a sequence is killed even when
        // complete is true.
        if (complete && live->parent == nullptr) {
            manager.Complete(*live);
        } else {
            manager.Kill(*live);
        }
    }
}

bool TweenControl::IsPlaying(TweenNode* node, std::uint32_t generation) noexcept {
    const TweenNode* live = Live(node, generation);
    // Being live is not enough: a live node may not have started yet, or may already be completed
    // or marked dead.
    return live != nullptr && live->started && !live->completed && !live->dead;
}

float TweenControl::Duration(TweenNode* node, std::uint32_t generation, bool includeLoops) noexcept {
    const TweenNode* live = Live(node, generation);
    if (live == nullptr) {
        return 0.0F;
    }
    return static_cast<float>(includeLoops ? live->total() : live->duration);
}

float TweenControl::Elapsed(TweenNode* node, std::uint32_t generation) noexcept {
    const TweenNode* live = Live(node, generation);
    if (live == nullptr) {
        return 0.0F;
    }
    // The position includes the delay: with a delay of 2, position 3.5 gives 1.5. During the delay
    // the difference is negative and the result stays 0.
    return static_cast<float>(std::max(live->position - live->delay, 0.0));
}

TweenKey TweenControl::Id(TweenNode* node, std::uint32_t generation) {
    const TweenNode* live = Live(node, generation);
    return live != nullptr ? live->id : TweenKey();
}

} // namespace Engine::Detail
