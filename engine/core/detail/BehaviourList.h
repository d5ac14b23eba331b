#pragma once
// BehaviourList: an ordered list of behaviours that the world walks while the callbacks it makes add and remove
// entries. The world keeps five: the enabled behaviours of each per-frame call, the ones waiting for Start, and
// the woken ones (the application calls). Each behaviour remembers its place in each list (the Slot member), so
// membership tests and removals need no search.
//
// Walk rules: a walk calls each entry that was present when the walk began and is still present when its turn
// comes. Removal empties the entry's place, additions go past the end of the walk in progress, and the places
// are closed up only when no walk is running, since moving entries under a walk would make it skip or repeat.
//
// Cost: adding and removing are O(1) amortised. The empty places are closed up (O(n)) only once they are half
// the list, so removing n behaviours one by one costs O(n) in all and a walk passes over at most as many empty
// places as entries.
//
// Internal to the engine. Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/ScopeExit.h"

#include <cstddef>
#include <vector>

namespace Engine::Detail {

template <int Behaviour::*Slot> class BehaviourList {
public:
    // Appends the behaviour unless it is in the list already.
    void Add(Behaviour* item) {
        if (item->*Slot >= 0) {
            return;
        }
        item->*Slot = static_cast<int>(items_.size());
        items_.push_back(item);
    }

    // Takes the behaviour out (nothing when it is not in the list).
    void Remove(Behaviour* item) {
        const int slot = item->*Slot;
        if (slot < 0) {
            return;
        }
        items_[static_cast<std::size_t>(slot)] = nullptr;
        item->*Slot = -1;
        ++holes_;
        CompactWhenSparse();
    }

    // Calls f for each entry present when the walk began that is still present when its turn comes.
    template <class F> void ForEach(F&& f) {
        ++walking_;
        // Also when f lets an error out (the guard's rethrow mode), so that the holes close after it.
        const Runtime::ScopeExit walked([this] {
            --walking_;
            CompactWhenSparse();
        });
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The behaviours lie apart on the heap: asking for one a few places ahead hides most of the wait for
            // its memory behind the calls in between. (A prefetch never faults, even for an empty place.)
            if (i + kPrefetchAhead < count) {
                __builtin_prefetch(items_[i + kPrefetchAhead]);
            }
            if (Behaviour* item = items_[i]) {
                f(*item);
            }
        }
    }

    std::size_t size() const noexcept { return items_.size() - holes_; }

private:
    static constexpr std::size_t kPrefetchAhead = 8;

    void CompactWhenSparse() noexcept {
        if (walking_ > 0 || holes_ * 2 <= items_.size()) {
            return;
        }
        std::size_t kept = 0;
        for (Behaviour* item : items_) {
            if (item != nullptr) {
                item->*Slot = static_cast<int>(kept);
                items_[kept++] = item;
            }
        }
        items_.resize(kept);
        holes_ = 0;
    }

    std::vector<Behaviour*> items_;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

} // namespace Engine::Detail
