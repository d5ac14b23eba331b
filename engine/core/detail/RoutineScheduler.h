#pragma once
// The scheduler behind Behaviour::StartCoroutine (Routine.h): one per Loop, holding every running routine
// in the order of starting and resuming them from the loop's Routines, FixedContacts and EndOfFrame phases.
// Internal to the engine: game code uses Behaviour's StartCoroutine, StopCoroutine and StopAllCoroutines.
//
// A routine is held by an entry. Its coroutine frames (the outer one and the nested ones it waits for) are
// destroyed only while none of them runs: a stop during a step (the routine stopping itself, or its owner
// being deactivated or destroyed by something the step called) is carried out when the step has reached its
// next wait.
//
// Thread: the main thread only.

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Behaviour;
class Loop;

namespace Detail {

struct RoutineEntry : std::enable_shared_from_this<RoutineEntry> {
    // Also the key of StopAll and Stop: a handle keeps its identity when the owner is destroyed.
    Ref<Behaviour> owner;
    Routine root;
    // The innermost frame of the chain, the one to resume.
    Routine::Handle current;
    Wait wait;
    // Entries that wait for this one to end.
    std::vector<std::weak_ptr<RoutineEntry>> waiters;
    bool running = false;
    bool stopRequested = false;
    bool ended = false;
};

class RoutineScheduler {
public:
    // Registers the scheduler's phase hooks with the loop.
    explicit RoutineScheduler(Loop& loop);
    // Destroys the frames of the routines still running, without resuming them.
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The scheduler of the running Loop; Runtime::InvalidOperationError when there is none.
    static RoutineScheduler& Get();

    Coroutine Start(Behaviour& owner, Routine routine);
    // Stops the routine when `owner` started it; other handles are left alone.
    void Stop(Behaviour& owner, const Coroutine& routine);
    // Stops every routine `owner` started, in the order of starting; costs O(the owner's routines).
    void StopAll(Behaviour& owner);

    // The entry behind a handle (expired for an empty handle).
    static std::weak_ptr<RoutineEntry> EntryOf(const Coroutine& routine) { return routine.entry_; }

    // Passes of the end-of-frame and fixed-step phases so far (what WaitPass compares against).
    std::uint64_t endOfFramePasses() const noexcept { return endOfFramePasses_; }
    std::uint64_t fixedPasses() const noexcept { return fixedPasses_; }

private:
    enum class Phase { Routines, Fixed, EndOfFrame };

    void RunPhase(Phase phase);
    // Whether the part of the entry's wait that can change within a frame (time, predicate, other routine) is
    // over; RunPhase has checked the frame or pass. May call the routine's predicate (game code).
    static bool IsDue(RoutineEntry& entry);
    // Resumes the entry once (its first step when it has no wait), inside the guard, then ends it when it
    // finished, failed or was stopped meanwhile.
    void Step(const std::shared_ptr<RoutineEntry>& entry);
    void RequestStop(const std::shared_ptr<RoutineEntry>& entry);
    void End(const std::shared_ptr<RoutineEntry>& entry, bool finished);
    // Drops the ended entries, unless a walk over entries_ or an owner's list is running.
    void Compact();

    // Every entry not yet dropped, in the order of starting.
    std::vector<std::shared_ptr<RoutineEntry>> entries_;
    // The same entries by owner, so that the StopAll of each deactivation or destruction of an owner with
    // routines visits only that owner's routines (destroying n such owners stays linear).
    std::unordered_map<Ref<Behaviour>, std::vector<std::shared_ptr<RoutineEntry>>> byOwner_;
    std::uint64_t endOfFramePasses_ = 0;
    std::uint64_t fixedPasses_ = 0;
    // Ended entries not yet dropped.
    std::size_t ended_ = 0;
    int walking_ = 0;
};

} // namespace Detail
} // namespace Engine
