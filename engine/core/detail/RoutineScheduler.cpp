#include "engine/core/detail/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/detail/World.h"
#include "runtime/Errors.h"
#include "runtime/ScopeExit.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace Engine::Detail {

namespace {

bool OwnerCanRun(const RoutineEntry& entry) {
    const Behaviour* owner = entry.owner.Get();
    return owner != nullptr && !owner->IsDestroying() && owner->gameObject()->activeInHierarchy();
}

bool HasEnded(const std::weak_ptr<RoutineEntry>& other) {
    const auto entry = other.lock();
    return !entry || entry->ended;
}

// Holds off the release of destroyed objects' memory while game code runs from a call made outside the
// frame: a first step, or the destructors of a stopped routine's locals, may destroy the routine's own owner
// and still use it until they return. Inside a frame the loop holds the world already.
class OutsideFramePin {
public:
    OutsideFramePin() {
        if (World* world = World::TryGet()) {
            pin_.emplace(*world);
        }
    }

private:
    std::optional<World::Pin> pin_;
};

} // namespace

RoutineScheduler::RoutineScheduler(Loop& loop) {
    // Before every other hook of the routines phase, as the frame order has it.
    loop.AddHook(
        FramePhase::Routines, "Routines", [this] { RunPhase(Phase::Routines); }, INT_MIN);
    // After every other hook of the fixed step's contact calls: the step is over for the game.
    loop.AddHook(
        FramePhase::FixedContacts, "Routines.WaitForFixedUpdate", [this] { RunPhase(Phase::Fixed); }, INT_MAX);
    loop.AddHook(FramePhase::EndOfFrame, "Routines.WaitForEndOfFrame", [this] { RunPhase(Phase::EndOfFrame); });
}

RoutineScheduler::~RoutineScheduler() {
    // Frames are destroyed without resuming; a destructor of a routine's local may still start or stop
    // routines, so keep going until nothing is left.
    while (!entries_.empty()) {
        auto entries = std::move(entries_);
        entries_.clear();
        for (const auto& entry : entries) {
            if (!entry->ended && !entry->running) {
                End(entry, false);
            }
        }
    }
}

RoutineScheduler& RoutineScheduler::Get() {
    Loop* loop = Loop::Current();
    if (loop == nullptr) {
        throw Runtime::InvalidOperationError("Routines need a running engine loop.");
    }
    return loop->routines();
}

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine) {
        throw Runtime::ArgumentNullError("routine");
    }
    if (owner.IsDestroying() || !owner.gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + owner.name() + "' is inactive!",
                        &owner);
        return {};
    }
    const OutsideFramePin pin;
    auto entry = std::make_shared<RoutineEntry>();
    entry->owner = Ref<Behaviour>(&owner);
    entry->current = routine.handle_;
    routine.handle_.promise().entry = entry.get();
    entry->root = std::move(routine);
    entries_.push_back(entry);
    byOwner_[entry->owner].push_back(entry);
    Step(entry);
    return Coroutine(entry);
}

void RoutineScheduler::Stop(Behaviour& owner, const Coroutine& routine) {
    const OutsideFramePin pin;
    const auto entry = routine.entry_.lock();
    if (entry && entry->owner == Ref<Behaviour>(&owner)) {
        RequestStop(entry);
    }
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    const auto found = byOwner_.find(Ref<Behaviour>(&owner));
    if (found == byOwner_.end()) {
        return;
    }
    const OutsideFramePin pin;
    // The owner's list stays in place meanwhile: a map keeps its elements where they are, and compaction waits.
    // The stopped entries are dropped by the next phase's compaction, not here: a pass over every entry for each
    // owner stopped would make destroying n owners quadratic again.
    ++walking_;
    const Runtime::ScopeExit walked([this] { --walking_; });
    // By index: a stopped routine's destructors may start new routines of this owner, which are appended.
    std::vector<std::shared_ptr<RoutineEntry>>& own = found->second;
    for (std::size_t i = 0; i < own.size(); ++i) {
        const auto entry = own[i];
        RequestStop(entry);
    }
}

void RoutineScheduler::RequestStop(const std::shared_ptr<RoutineEntry>& entry) {
    if (entry->ended) {
        return;
    }
    if (entry->running) {
        entry->stopRequested = true;
    } else {
        End(entry, false);
    }
}

void RoutineScheduler::RunPhase(Phase phase) {
    std::uint64_t pass = 0;
    if (phase == Phase::Fixed) {
        pass = ++fixedPasses_;
    } else if (phase == Phase::EndOfFrame) {
        pass = ++endOfFramePasses_;
    }
    // Counted for the whole pass, also when an error leaves it in the guard's rethrow mode, so that ended
    // entries are dropped again after it.
    ++walking_;
    const Runtime::ScopeExit walked([this] {
        --walking_;
        Compact();
    });
    // Routines started during the pass are appended and wait at least for the next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto entry = entries_[i];
        if (entry->ended || entry->running) {
            continue;
        }
        if (!OwnerCanRun(*entry)) {
            End(entry, false);
            continue;
        }
        const bool due = std::visit(
            [phase, pass](const auto& wait) {
                using W = std::decay_t<decltype(wait)>;
                if constexpr (std::is_same_v<W, WaitPass>) {
                    return (phase == Phase::Fixed) == wait.fixed && phase != Phase::Routines && pass > wait.pass;
                } else if constexpr (std::is_same_v<W, std::monostate>) {
                    return false;
                } else {
                    // Any later frame: the count only moves on (and != stays right when it wraps).
                    return phase == Phase::Routines && Time::frameCount() != wait.frame;
                }
            },
            entry->wait);
        if (due) {
            Step(entry);
        }
    }
}

bool RoutineScheduler::IsDue(RoutineEntry& entry) {
    // The frame and pass checks are done by RunPhase; what is left is the part of the wait that can change
    // within a frame: the time, the predicate, the other routine.
    return std::visit(
        [](auto& wait) {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, WaitTime>) {
                const double now = wait.realtime ? Time::realtimeSinceStartupAsDouble() : Time::timeAsDouble();
                return now >= wait.until;
            } else if constexpr (std::is_same_v<W, WaitCondition>) {
                return wait.predicate() == wait.resumeWhen;
            } else if constexpr (std::is_same_v<W, WaitRoutine>) {
                return HasEnded(wait.other);
            } else {
                return true;
            }
        },
        entry.wait);
}

void RoutineScheduler::Step(const std::shared_ptr<RoutineEntry>& entry) {
    bool finished = false;
    std::exception_ptr error;
    entry->running = true;
    try {
        if (IsDue(*entry)) {
            entry->wait = std::monostate{};
            entry->current.resume();
            if (entry->root.handle_.done()) {
                finished = true;
                error = entry->root.handle_.promise().error;
            }
        }
    } catch (...) {
        // A predicate of WaitUntil or WaitWhile threw: that ends the routine as an error inside it would.
        finished = true;
        error = std::current_exception();
    }
    entry->running = false;
    if (finished || entry->stopRequested) {
        End(entry, finished);
    }
    if (error) {
        // Reported once the routine is over, so that a guard in rethrow mode leaves nothing half done.
        Guard::Call(entry->owner.Get(), [&error] { std::rethrow_exception(error); });
    }
}

void RoutineScheduler::End(const std::shared_ptr<RoutineEntry>& entry, bool finished) {
    entry->ended = true;
    ++ended_;
    entry->wait = std::monostate{};
    entry->current = nullptr;
    auto waiters = std::move(entry->waiters);
    // Destroying the outer frame destroys the nested routines it waits for; their destructors run now.
    { const Routine frames = std::move(entry->root); }
    if (!finished) {
        // Routines that wait for a stopped one see it ended in the next routines phase.
        return;
    }
    for (const auto& weak : waiters) {
        const auto waiter = weak.lock();
        if (!waiter || waiter->ended || waiter->running || !OwnerCanRun(*waiter)) {
            continue;
        }
        const auto* wait = std::get_if<WaitRoutine>(&waiter->wait);
        if (wait != nullptr && wait->other.lock() == entry) {
            Step(waiter);
        }
    }
}

void RoutineScheduler::Compact() {
    if (walking_ > 0 || ended_ == 0) {
        return;
    }
    const auto ended = [](const std::shared_ptr<RoutineEntry>& entry) { return entry->ended; };
    for (const auto& entry : entries_) {
        if (entry->ended) {
            // The owner's first ended entry drops all its ended ones; its later ones find nothing more to drop.
            const auto own = byOwner_.find(entry->owner);
            if (own != byOwner_.end()) {
                std::vector<std::shared_ptr<RoutineEntry>>& list = own->second;
                list.erase(std::remove_if(list.begin(), list.end(), ended), list.end());
                if (list.empty()) {
                    byOwner_.erase(own);
                }
            }
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), ended), entries_.end());
    ended_ = 0;
}

} // namespace Engine::Detail
