// The manager's lists, the pool, killing, completing and sequence building (see TweenManager.h); playing is in
// TweenPlayback.cpp.

#include "engine/tween/detail/TweenManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/detail/PerLoop.h"
#include "engine/core/detail/World.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace Engine::Detail {
namespace {

// Every node ever made, for the life of the process: handles may outlive their loop and must still find the
// node (with a newer generation) rather than freed memory.
struct NodePool {
    // Owns the nodes one by one on the heap, so growing the vector never moves a node that others
    // point to.
    std::vector<std::unique_ptr<TweenNode>> nodes;
    std::vector<TweenNode*> free;
};

NodePool& Pool() {
    static NodePool pool;
    return pool;
}

// Everything back to a new node's state, keeping the generation and the storage of the lists.
void ResetNode(TweenNode& node) noexcept {
    // Cleared first: destroying the callbacks below may run code that tries to kill this node
    // again, and Kill returns at once for a node that is not live.
    node.live = false;
    node.isSequence = false;
    node.parent = nullptr;
    node.listIndex = -1;
    node.id = TweenKey();
    node.target = TweenKey();
    node.delay = 0.0;
    node.duration = 0.0;
    node.loops = 1;
    node.loopType = LoopType::Restart;
    node.ease = Ease::Linear;
    node.easeByCurve = false;
    node.easeCurve.SetKeys({});
    node.phase = TweenPhase::Normal;
    node.unscaledTime = false;
    node.onComplete = nullptr;
    node.onUpdate = nullptr;
    node.creationFrame = 0;
    node.locked = false;
    node.started = false;
    node.completed = false;
    node.dead = false;
    node.position = 0.0;
    node.moves = 0;
    node.motion.Reset();
    node.items.clear();
    node.events.clear();
    node.duration = 0.0;
    node.joinAt = 0.0;
    node.cursor = 0.0;
    node.pass = 0;
    node.passBackward = false;
    node.passFresh = true;
    node.passSerial = 1;
}

} // namespace

class TweenManager::Busy {
public:
    explicit Busy(TweenManager& manager) : manager_(manager) {
        if (World* world = World::TryGet()) {
            pin_.emplace(*world);
        }
        // Calls nest, for example when a callback completes another tween; only the outermost one,
        // bringing the count back to 0, collects.
        ++manager_.busy_;
    }
    ~Busy() {
        // Collect runs in the destructor's body, before the pin_ member is released, so destroyed
        // objects still keep their memory while the callbacks' captures are being destroyed.
        if (--manager_.busy_ == 0) {
            manager_.Collect();
        }
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    TweenManager& manager_;
    // Destroyed objects keep their memory while tween code runs, as during a frame.
    std::optional<World::Pin> pin_;
};

TweenManager::~TweenManager() {
    // The loop is ending: what is left goes without callbacks.
    for (TweenNode* node : active_) {
        if (node != nullptr) {
            MarkKilled(*node);
            retired_.push_back(node);
        }
    }
    active_.clear();
    holes_ = 0;
    busy_ = 0;
    Collect();
    PerLoop<TweenManager>::Forget(this);
}

TweenManager& TweenManager::Current() {
    return PerLoop<TweenManager>::Current(
        "Tweens need a running engine loop: create an Engine::Loop first.",
        [](Loop& loop, const std::shared_ptr<TweenManager>& made) {
            loop.AddHook(FramePhase::TweensNormal, "Tweens", [made] { made->Update(TweenPhase::Normal); });
            loop.AddHook(FramePhase::TweensLate, "Tweens (late)", [made] { made->Update(TweenPhase::Late); });
        });
}

TweenManager* TweenManager::TryCurrent() noexcept {
    return PerLoop<TweenManager>::TryCurrent();
}

TweenNode& TweenManager::Create(bool sequence) {
    NodePool& pool = Pool();
    TweenNode* node = nullptr;
    if (pool.free.empty()) {
        pool.nodes.push_back(std::make_unique<TweenNode>());
        node = pool.nodes.back().get();
    } else {
        node = pool.free.back();
        pool.free.pop_back();
    }
    // A reused node already has its default settings, because Collect resets it before putting it
    // on the free list. Its generation is carried on, so a handle to the node's earlier use does
    // not match the new tween.
    node->live = true;
    node->isSequence = sequence;
    node->creationFrame = Time::frameCount();
    node->listIndex = static_cast<int>(active_.size());
    active_.push_back(node);
    return *node;
}

void TweenManager::Update(TweenPhase phase) {
    const Busy busy(*this);
    const std::int32_t frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Tweens made during the pass are appended and wait for a later frame anyway.
    const std::size_t count = active_.size();
    // Goes by index because a callback may create tweens and make active_ reallocate. Killed
    // tweens only leave null entries meanwhile: the list is not compacted while Busy is held, so
    // no entry shifts under i.
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode* node = active_[i];
        if (node == nullptr || node->phase != phase || node->creationFrame == frame) {
            continue;
        }
        // A tween whose id or target object is gone is dropped before it moves, so none of its
        // callbacks run.
        if (!node->id.IsAlive() || !node->target.IsAlive()) {
            Kill(*node);
            continue;
        }
        // The generation is noted before playing, so that a callback killing this tween is noticed
        // afterwards; MoveTo then returns false and completed is not looked at.
        const Run run{node, node->generation, true};
        if (MoveTo(run, *node, node->position + (node->unscaledTime ? unscaled : scaled)) && node->completed) {
            Kill(*node);
        }
    }
}

void TweenManager::MarkKilled(TweenNode& node) noexcept {
    node.live = false;
    // The new generation makes earlier handles, runs and matches stale at once, although the node
    // itself is reset only later in Collect. The items stay in place because Collect still needs
    // them to reach the children.
    ++node.generation;
    for (SequenceItem& item : node.items) {
        if (item.child != nullptr) {
            MarkKilled(*item.child);
        }
    }
}

void TweenManager::Unlist(TweenNode& node) noexcept {
    if (node.listIndex >= 0) {
        // Leaves a hole instead of erasing: the other nodes keep their listIndex, and a loop over
        // the list under way is not disturbed. Collect closes the holes later.
        active_[static_cast<std::size_t>(node.listIndex)] = nullptr;
        node.listIndex = -1;
        ++holes_;
    }
}

void TweenManager::Kill(TweenNode& node) {
    if (!node.live) {
        return;
    }
    if (node.parent != nullptr) {
        // A nested node stays live and belongs to its sequence, which still holds it in its items;
        // it goes back to the pool only together with the top-level sequence.
        node.dead = true;
        return;
    }
    MarkKilled(node);
    Unlist(node);
    retired_.push_back(&node);
    // While tween code is running, the node waits in retired_, so callers up the stack can still
    // read it; the last Busy to end releases it.
    if (busy_ == 0) {
        Collect();
    }
}

void TweenManager::Lose(TweenNode& node) {
    if (node.parent != nullptr) {
        node.dead = true;
    } else {
        Kill(node);
    }
}

void TweenManager::Complete(TweenNode& node) {
    if (!node.live || node.parent != nullptr) {
        return;
    }
    if (node.endless()) {
        Kill(node);
        return;
    }
    const Busy busy(*this);
    if (!node.id.IsAlive() || !node.target.IsAlive()) {
        Kill(node);
        return;
    }
    const Run run{&node, node.generation, true};
    // On false the tween already died during the move, so there is nothing left to kill.
    if (MoveTo(run, node, node.total())) {
        Kill(node);
    }
}

void TweenManager::Goto(TweenNode& node, double time) {
    if (!node.live || node.parent != nullptr) {
        return;
    }
    const Busy busy(*this);
    // Positions count from the start of the delay, and a negative time is taken as 0, the end of
    // the delay.
    const double position = node.delay + std::max(time, 0.0);
    const Run run{&node, node.generation, false};
    // An earlier position is reached by rewinding to 0 and playing forward again. With delay 1 and
    // position 4, a time of 2 means position 3, so the tween moves to 0 and then to 3.
    if (position < node.position && !MoveTo(run, node, 0.0)) {
        return;
    }
    MoveTo(run, node, position);
}

int TweenManager::KillMatching(const TweenKey& key, bool complete) {
    if (key.IsNone()) {
        return 0;
    }
    const Busy busy(*this);
    // Takes a snapshot with generations, since completing or killing one match may change the list
    // or end another match. Nested tweens are not found, as Insert takes them out of active_.
    const auto matches = [this, &key] {
        std::vector<std::pair<TweenNode*, std::uint32_t>> found;
        for (TweenNode* node : active_) {
            if (node != nullptr && node->live && (node->id == key || node->target == key)) {
                found.emplace_back(node, node->generation);
            }
        }
        return found;
    };
    int killed = 0;
    // Skips a match that an earlier one's callback has already killed, so it is neither played nor
    // counted here.
    const auto still = [](const std::pair<TweenNode*, std::uint32_t>& match) {
        return match.first->live && match.first->generation == match.second;
    };
    if (complete) {
        // Completing may make new tweens that match (a completion that starts the next motion); those are
        // completed too, a bounded number of times.
        for (int round = 0; round < kCompleteRounds; ++round) {
            const auto found = matches();
            if (found.empty()) {
                return killed;
            }
            for (const auto& match : found) {
                if (still(match)) {
                    Complete(*match.first);
                    ++killed;
                }
            }
        }
        if (!matches().empty()) {
            Debug::LogWarning("Completing tweens kept making new tweens of the same id or target; the rest were "
                              "killed without completing.",
                              key.object());
        }
    }
    // Does the whole work of a plain kill; after completing, it takes only what the rounds left
    // over.
    for (const auto& match : matches()) {
        if (still(match)) {
            Kill(*match.first);
            ++killed;
        }
    }
    return killed;
}

bool TweenManager::IsTweening(const TweenKey& key) const {
    if (key.IsNone()) {
        return false;
    }
    // A tween whose object was destroyed may stay listed until its next update, so the keys are
    // checked here too and it does not count as running.
    return std::any_of(active_.begin(), active_.end(), [&key](const TweenNode* node) {
        return node != nullptr && node->live && !node->completed && (node->id == key || node->target == key) &&
               node->id.IsAlive() && node->target.IsAlive();
    });
}

namespace {

void RequireOpen(const TweenNode& sequence) {
    if (!sequence.live) {
        throw Runtime::InvalidOperationError("The sequence has been killed.");
    }
    // Insert also sets locked on the child, so a nested sequence takes no more steps and the end
    // time stored for it in its parent stays right.
    if (sequence.locked) {
        throw Runtime::InvalidOperationError(
            "Steps can only be added to a sequence before it first moves and before it is put into another.");
    }
}

void RequirePosition(double at, const char* name) {
    // The negated comparison rejects NaN as well as negative values.
    if (!(at >= 0.0) || std::isinf(at)) {
        throw Runtime::ArgumentOutOfRangeError(name, "A position in a sequence must be a finite time of 0 or more.");
    }
}

} // namespace

void TweenManager::Insert(TweenNode& sequence, double at, TweenNode& child) {
    // All checks come before the first change, so a refused child leaves both nodes as they were.
    // They also rule out cycles: a sequence nested in child is locked and fails RequireOpen.
    RequireOpen(sequence);
    RequirePosition(at, "position");
    if (!child.live) {
        throw Runtime::InvalidOperationError("A killed tween cannot be added to a sequence.");
    }
    if (&child == &sequence) {
        throw Runtime::InvalidOperationError("A sequence cannot contain itself.");
    }
    if (child.parent != nullptr || child.locked) {
        throw Runtime::InvalidOperationError(
            "Only a tween that has not moved yet and is in no sequence can be added to a sequence.");
    }
    // Endless loops have no finite end, which the item and the sequence's duration need.
    if (child.endless()) {
        throw Runtime::InvalidOperationError("A tween with endless loops cannot be part of a sequence.");
    }
    // From here the child is moved by its sequence alone; left in active_, it would be moved by
    // Update as well.
    Unlist(child);
    child.parent = &sequence;
    child.locked = true;
    const double end = at + child.total();
    sequence.items.push_back(SequenceItem{at, end, &child, {}, 0});
    sequence.joinAt = at;
    // Inserting at 2 a child that lasts 1.5 into a sequence of 3 gives an end of 3.5 and makes
    // that the duration; a child ending earlier leaves it at 3.
    sequence.duration = std::max(sequence.duration, end);
}

void TweenManager::InsertCallback(TweenNode& sequence, double at, std::function<void()> callback) {
    RequireOpen(sequence);
    RequirePosition(at, "position");
    if (!callback) {
        throw Runtime::ArgumentNullError("callback");
    }
    // A callback is an item without a child that begins and ends at the same time. One placed past
    // the end lengthens the sequence, so that playing reaches it.
    sequence.items.push_back(SequenceItem{at, at, nullptr, std::move(callback), 0});
    sequence.joinAt = at;
    sequence.duration = std::max(sequence.duration, at);
}

void TweenManager::AppendInterval(TweenNode& sequence, double seconds) {
    RequireOpen(sequence);
    RequirePosition(seconds, "seconds");
    // A pause adds no item, only length: with duration 2, an interval of 0.5 sets joinAt to 2 and
    // the duration to 2.5.
    sequence.joinAt = sequence.duration;
    sequence.duration += seconds;
}

void TweenManager::Collect() {
    // A nested call returns here, and what it was meant to release stays in retired_ for the outer
    // call's loop to pick up.
    if (collecting_) {
        return;
    }
    collecting_ = true;
    NodePool& pool = Pool();
    // Releasing a node destroys its callbacks, whose captures may run code that kills more tweens.
    while (!retired_.empty()) {
        std::vector<TweenNode*> batch;
        // The batch is swapped out first, because kills made during the release append to retired_
        // and would upset a loop over it.
        batch.swap(retired_);
        for (TweenNode* node : batch) {
            // The whole tree is gathered before any reset, since ResetNode clears the items that
            // lead to the children.
            std::vector<TweenNode*> subtree{node};
            for (std::size_t i = 0; i < subtree.size(); ++i) {
                for (const SequenceItem& item : subtree[i]->items) {
                    if (item.child != nullptr) {
                        subtree.push_back(item.child);
                    }
                }
            }
            for (TweenNode* each : subtree) {
                ResetNode(*each);
                // Freed only after its reset is done, so a tween created by a capture's destructor
                // cannot be given a node that is still being cleared.
                pool.free.push_back(each);
            }
        }
    }
    // Compacts only when more than half of the entries are holes: 6 of 10 are closed up, 5 of 10
    // are left. The remaining tweens keep their order, and each listIndex is rewritten to match
    // its new place.
    if (holes_ * 2 > active_.size()) {
        std::size_t kept = 0;
        for (TweenNode* node : active_) {
            if (node != nullptr) {
                node->listIndex = static_cast<int>(kept);
                active_[kept++] = node;
            }
        }
        active_.resize(kept);
        holes_ = 0;
    }
    collecting_ = false;
}

} // namespace Engine::Detail
