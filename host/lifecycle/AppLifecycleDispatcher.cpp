/*
 * Keeps the registered descriptors in one list, sorted lazily when a walk begins, and calls the
 * handlers from a copy of it. The public changes test the walk depth: at zero they act on the list
 * at once, otherwise they queue. A Walk object on the stack raises that depth for each
 * enumeration, and the end of the outermost one empties the queues into the list.
 */
#include "host/lifecycle/AppLifecycleDispatcher.h"

#include "host/lifecycle/AppLifecycleHandlerDescriptorComparer.h"

#include <algorithm>

namespace Modules::Zellum {

// One walk: marks the dispatcher walking for its lifetime and, when the outermost walk ends (normally or by an
// error), applies the deferred changes.
class AppLifecycleDispatcher::Walk {
public:
    explicit Walk(AppLifecycleDispatcher& dispatcher) : dispatcher_(dispatcher) {
        ++dispatcher_.walkDepth_;
        // In a nested walk this does nothing: the outer walk has sorted already, and changes made
        // since are only queued.
        dispatcher_.SortIfNeeded();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() {
        // Depth 1 means this is the outermost walk. The count drops only after the queues are
        // applied, which works because ApplyDeferred calls RemoveNow and AddNow directly, past the
        // depth test.
        if (dispatcher_.walkDepth_ == 1) {
            dispatcher_.ApplyDeferred();
        }
        --dispatcher_.walkDepth_;
    }

private:
    AppLifecycleDispatcher& dispatcher_;
};

void AppLifecycleDispatcher::Add(const Descriptor& descriptor) {
    if (descriptor == nullptr) {
        return;
    }
    if (IsInProgress()) {
        descriptorsToAdd_.push_back(descriptor);
    } else {
        AddNow(descriptor);
    }
}

void AppLifecycleDispatcher::Remove(const Descriptor& descriptor) {
    if (descriptor == nullptr) {
        return;
    }
    if (IsInProgress()) {
        descriptorsToRemove_.push_back(descriptor);
    } else {
        RemoveNow(descriptor);
    }
}

void AppLifecycleDispatcher::Remove(const Handler& handler) {
    Descriptor descriptor;
    // The local descriptor shares ownership, so it stays valid while the list entry it was copied
    // from is erased.
    if (TryGetDescriptor(handler, descriptor)) {
        Remove(descriptor);
    }
}

bool AppLifecycleDispatcher::Contains(const Descriptor& descriptor) const {
    return descriptor != nullptr &&
           std::find(descriptors_.begin(), descriptors_.end(), descriptor) != descriptors_.end();
}

bool AppLifecycleDispatcher::Contains(const Handler& handler) const {
    Descriptor ignored;
    return TryGetDescriptor(handler, ignored);
}

bool AppLifecycleDispatcher::TryGetDescriptor(const Handler& handler, Descriptor& descriptor) const {
    if (handler != nullptr) {
        for (const Descriptor& registered : descriptors_) {
            if (registered->Handler() == handler) {
                descriptor = registered;
                return true;
            }
        }
    }
    descriptor = nullptr;
    return false;
}

void AppLifecycleDispatcher::AddNow(const Descriptor& descriptor) {
    // Tested here rather than in Add, so queued additions are checked too: two adds of one new
    // handler during a walk leave one entry.
    if (Contains(descriptor->Handler())) {
        return;
    }
    descriptors_.push_back(descriptor);
    isSorted_ = false;
}

void AppLifecycleDispatcher::RemoveNow(const Descriptor& descriptor) {
    const auto found = std::find(descriptors_.begin(), descriptors_.end(), descriptor);
    if (found != descriptors_.end()) {
        descriptors_.erase(found);
        isSorted_ = false;
    }
}

void AppLifecycleDispatcher::SortIfNeeded() {
    if (isSorted_) {
        return;
    }
    // Layer 100 goes before layer 0, and within layer 0 order -1 before order 0. Stability keeps
    // equal entries in the order they were added.
    std::stable_sort(descriptors_.begin(), descriptors_.end(), [](const Descriptor& x, const Descriptor& y) {
        return AppLifecycleHandlerDescriptorComparer::Compare(*x, *y) < 0;
    });
    isSorted_ = true;
}

void AppLifecycleDispatcher::ApplyDeferred() {
    // Taken out first: an immediate change made here could not defer, and the lists stay empty afterwards.
    std::vector<Descriptor> removals;
    removals.swap(descriptorsToRemove_);
    for (const Descriptor& descriptor : removals) {
        RemoveNow(descriptor);
    }
    // With removals already done, a handler removed and then added again in one walk is no longer
    // a duplicate here and ends up registered.
    std::vector<Descriptor> additions;
    additions.swap(descriptorsToAdd_);
    for (const Descriptor& descriptor : additions) {
        AddNow(descriptor);
    }
}

void AppLifecycleDispatcher::EnumerateForward(const Action& action) {
    if (!action) {
        return;
    }
    const Walk walk(*this);
    // A copy: the list is fixed while walking, but a nested walk's end may not apply changes to it either way.
    const std::vector<Descriptor> snapshot = descriptors_;
    for (const Descriptor& descriptor : snapshot) {
        action(*descriptor->Handler());
    }
}

void AppLifecycleDispatcher::EnumerateBackward(const Action& action) {
    if (!action) {
        return;
    }
    const Walk walk(*this);
    // The copy also shares ownership of the descriptors, so each stays alive until the walk has
    // passed it.
    const std::vector<Descriptor> snapshot = descriptors_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        action(*(*it)->Handler());
    }
}

void AppLifecycleDispatcher::EnumerateBackwardSafely(const Action& action, std::vector<std::exception_ptr>& errors) {
    if (!action) {
        return;
    }
    const Walk walk(*this);
    const std::vector<Descriptor> snapshot = descriptors_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        // The try block sits inside the loop, so an error costs only its own handler's call and
        // the remaining handlers still get theirs.
        try {
            action(*(*it)->Handler());
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    }
}

} // namespace Modules::Zellum
