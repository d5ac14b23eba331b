#pragma once
// TweenManager: the tweens of the running loop. It keeps the top-level tweens in the order they were made, moves
// them in the frame's two tween phases (Loop.h: TweensNormal, TweensLate), plays sequences step by step, runs
// every callback inside the engine's guard, and kills, completes and looks up tweens by id or target.
//
// One manager exists per Loop, made on the first tween; the loop's hooks own it, so it ends with the loop and
// its remaining tweens are dropped without callbacks. The nodes themselves come from one process-wide pool that
// is never freed, so a handle kept past its loop still reads as gone instead of dangling.
//
// Playing (TweenPlayback.cpp). A top-level tween moves by its frame delta (scaled unless it asked for unscaled
// time) in each frame after the one it was made in. Moving a sequence cuts the step at every time inside it at
// which a step begins or ends or a callback sits, and at each such time brings every step, in the order they
// were added, to that time: so callbacks run in time order (equal times in the order added) and a step that
// begins at a callback's time captures its start values after that callback. After each callback the manager
// re-reads whether the tween it plays still lives, so a callback may kill, complete or replace its own tween:
// nothing of the old one runs after that. Moving backwards (a yoyo loop, the rewind of a restarting loop, Goto
// to an earlier time) shows the values without running callbacks, except that a yoyo loop of a sequence runs
// the callbacks it passes, in reverse order.
//
// Internal to the tween module. Thread: the main thread only.

#include "engine/tween/TweenKey.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/detail/TweenNode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::Detail {

class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the running loop, made on first use; Runtime::InvalidOperationError without a loop.
    static TweenManager& Current();
    // The manager of the running loop if it has one.
    static TweenManager* TryCurrent() noexcept;

    // A new top-level tween or sequence with the default settings, made in the current frame.
    TweenNode& Create(bool sequence);

    // Moves the tweens of the phase (the frame hooks call it).
    void Update(TweenPhase phase);

    // Kills without completing (a nested tween only stops animating; its sequence goes on).
    void Kill(TweenNode& node);
    // Completes a top-level tween: the rest of its timeline at once, callbacks included, then kills it. An
    // endless tween is only killed, where it stands.
    void Complete(TweenNode& node);
    // Moves a top-level tween's play head to a time after its delay (loops included), applying values without
    // callbacks; a tween placed at its end completes at its next update.
    void Goto(TweenNode& node, double time);

    // Kills the top-level tweens whose id or target is the key; with complete, completes them first, again for
    // the matching tweens their callbacks make, up to kCompleteRounds times. Returns how many were killed.
    int KillMatching(const TweenKey& key, bool complete);
    // Whether a top-level tween with that id or target is alive and not completed.
    bool IsTweening(const TweenKey& key) const;
    int activeCount() const noexcept { return static_cast<int>(active_.size() - holes_); }

    // Sequence building, before the sequence first moves.
    void Insert(TweenNode& sequence, double at, TweenNode& child);
    void InsertCallback(TweenNode& sequence, double at, std::function<void()> callback);
    void AppendInterval(TweenNode& sequence, double seconds);

    // How many times Kill with complete repeats for tweens that completing made.
    static constexpr int kCompleteRounds = 16;

private:
    // One call of playing: the top-level tween being played, its generation when the call began, and whether
    // callbacks run.
    struct Run {
        TweenNode* root;
        std::uint32_t generation;
        bool callbacks;
    };
    // Counts the calls into tween code under way; nodes return to the pool and the list closes its holes only
    // when none is.
    class Busy;

    static bool Alive(const Run& run) noexcept { return run.root->live && run.root->generation == run.generation; }

    // TweenPlayback.cpp. Each returns false when the played tween died meanwhile.
    // The move serial (TweenNode::moves) tells a call that a callback moved the same node meanwhile, in which
    // case that inner move did the work and the outer one stops.
    bool MoveTo(const Run& run, TweenNode& node, double position);
    bool Forward(const Run& run, TweenNode& node, double position, std::uint64_t move);
    bool Backward(const Run& run, TweenNode& node, double position, std::uint64_t move);
    bool Begin(const Run& run, TweenNode& node);
    bool Render(const Run& run, TweenNode& node, float progress);
    bool PlaySequence(const Run& run, TweenNode& node, double time, std::uint64_t move);
    bool Invoke(const Run& run, const std::function<void()>& callback);
    // A motion whose object is gone: a top-level tween is killed, a nested one stops.
    void Lose(TweenNode& node);

    void Unlist(TweenNode& node) noexcept;
    static void MarkKilled(TweenNode& node) noexcept;
    void Collect();

    std::vector<TweenNode*> active_;
    std::size_t holes_ = 0;
    std::vector<TweenNode*> retired_;
    int busy_ = 0;
    bool collecting_ = false;
};

} // namespace Engine::Detail
