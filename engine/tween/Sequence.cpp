/*
 * Resolves the handles of a sequence and its steps to nodes, then passes the work to the current
 * TweenManager. Building on a sequence that is gone throws, unlike the settings of TweenHandle,
 * which skip a finished tween. The methods that add a tween or a callback differ in the position
 * they supply: the sequence's duration, its joinAt or the caller's own.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/detail/TweenManager.h"
#include "engine/tween/detail/TweenNode.h"
#include "runtime/Errors.h"

#include <utility>

namespace Engine {
namespace {

Detail::TweenNode& LiveSequence(Detail::TweenNode* node, std::uint32_t generation) {
    Detail::TweenNode* live = Detail::TweenControl::Live(node, generation);
    if (live == nullptr) {
        throw Runtime::InvalidOperationError("The sequence has been killed or has completed.");
    }
    return *live;
}

// Kept apart from LiveSequence so that the error names the added tween and not the sequence.
Detail::TweenNode& Step(Detail::TweenNode* node, std::uint32_t generation) {
    Detail::TweenNode* live = Detail::TweenControl::Live(node, generation);
    if (live == nullptr) {
        throw Runtime::InvalidOperationError("A killed or completed tween cannot be added to a sequence.");
    }
    return *live;
}

} // namespace

// Tween keeps its node to itself; Sequence is its friend, so the step's node is read here.
Sequence& Sequence::Append(const Tween& tween) {
    Detail::TweenNode& sequence = LiveSequence(node_, generation_);
    // The current end is the position: with 3 seconds so far, the tween goes in at 3. A dead step
    // throws while the arguments are evaluated, before Insert runs, so the sequence stays as it
    // was.
    Detail::TweenManager::Current().Insert(sequence, sequence.duration, Step(tween.node_, tween.generation_));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Detail::TweenNode& sequence = LiveSequence(node_, generation_);
    // joinAt is held separately from duration, so the tween can start beside the last step instead
    // of after it.
    Detail::TweenManager::Current().Insert(sequence, sequence.joinAt, Step(tween.node_, tween.generation_));
    return *this;
}

Sequence& Sequence::Insert(float position, const Tween& tween) {
    Detail::TweenNode& sequence = LiveSequence(node_, generation_);
    Detail::TweenManager::Current().Insert(sequence, position, Step(tween.node_, tween.generation_));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Detail::TweenManager::Current().AppendInterval(LiveSequence(node_, generation_), seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Detail::TweenNode& sequence = LiveSequence(node_, generation_);
    Detail::TweenManager::Current().InsertCallback(sequence, sequence.duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float position, std::function<void()> callback) {
    Detail::TweenManager::Current().InsertCallback(LiveSequence(node_, generation_), position, std::move(callback));
    return *this;
}

} // namespace Engine
