#pragma once
// Sequence: a timeline of tweens, intervals and callbacks, itself a tween (it loops, waits, has an id, can be put
// into another sequence). Made by Tweens::CreateSequence.
//
// Building. Steps are added until the sequence first moves (its first update, a Goto or a Complete) and while
// it is in no other sequence; afterwards adding is Runtime::InvalidOperationError, as is adding a tween that
// has moved, is killed, already sits in a sequence or loops without end. Positions are seconds from the
// sequence's start:
//   Append(t)             at the end of everything added so far (inserted steps included)
//   Join(t)               at the position of the last step added (a tween, a callback or an interval)
//   Insert(at, t)         at a position
//   AppendInterval(s)     moves the end s seconds further
//   AppendCallback(f), InsertCallback(at, f)
// A step's own delay and loops play inside its place: a joined tween with a delay starts that much later.
//
// Playing. A step captures its start values when the sequence reaches it (not when it was added), so a callback
// placed before it at the same time runs first and the step starts from what that callback left. A frame that
// passes several steps brings them about in time order. A restarting loop shows every step's start again
// (values captured in the first loop, not captured again) and runs the callbacks again.
//
// Thread: the main thread only.

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace Engine {

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() noexcept = default;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float position, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float position, std::function<void()> callback);

    // The same sequence as a step for another sequence, or to keep as a Tween.
    operator Tween() const noexcept { return {node_, generation_}; } // NOLINT(google-explicit-constructor)

private:
    friend class Tweens;
    Sequence(Detail::TweenNode* node, std::uint32_t generation) noexcept : TweenHandle(node, generation) {}
};

} // namespace Engine
