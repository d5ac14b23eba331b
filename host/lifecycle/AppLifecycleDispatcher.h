#pragma once
// AppLifecycleDispatcher: the ordered list of a host's lifecycle handlers, walked to deliver launch, resume, pause
// and quit. Handlers are ordered by layer (higher first) and, within a layer, by order number (lower first);
// launch and resume walk forward, pause and quit backward, so that the handlers that start first stop last.
//
// Handlers are compared by identity: at most one descriptor per handler object is registered, and adding a
// second descriptor of a registered handler does nothing. Adding and removing during a walk waits until the walk
// ends, so a walk sees the list as it was when it began: a handler removed during the walk still gets this walk's
// call, one added during it gets none. At the end of the walk the removals are applied first, in the order they
// were asked for, then the additions.
//
// A walk that ends by a handler's error still applies its deferred changes and leaves walking mode before the
// error goes on to the caller, so one failing handler never leaves the dispatcher refusing changes for good. A
// walk started from inside another (a handler that makes the host pause during resume) shares the outer walk's
// deferral: the changes wait until the outermost walk ends.
//
// Thread safety: none; the main thread only. The deferral serves re-entrant calls from handlers, not threads.

#include "host/lifecycle/IAppLifecycleDispatcher.h"

#include <exception>
#include <functional>
#include <vector>

namespace Modules::Zellum {

class AppLifecycleDispatcher final : public IAppLifecycleDispatcher {
public:
    BRINDLE_OBJECT(AppLifecycleDispatcher)

    using Action = std::function<void(IAppLifecycleHandler&)>;

    int Count() const override { return static_cast<int>(descriptors_.size()); }
    void Add(const Descriptor& descriptor) override;
    void Remove(const Descriptor& descriptor) override;
    void Remove(const Handler& handler) override;
    bool Contains(const Descriptor& descriptor) const override;
    bool Contains(const Handler& handler) const override;
    bool TryGetDescriptor(const Handler& handler, Descriptor& descriptor) const override;

    // Whether a walk is running.
    bool IsInProgress() const noexcept { return walkDepth_ > 0; }

    // The walks, for the host. An empty action does nothing. Forward and backward end at the first error, which
    // reaches the caller; the safe backward walk appends each handler's error to `errors` and goes on.
    void EnumerateForward(const Action& action);
    void EnumerateBackward(const Action& action);
    void EnumerateBackwardSafely(const Action& action, std::vector<std::exception_ptr>& errors);

private:
    class Walk;

    void AddNow(const Descriptor& descriptor);
    void RemoveNow(const Descriptor& descriptor);
    void SortIfNeeded();
    void ApplyDeferred();

    std::vector<Descriptor> descriptors_;
    std::vector<Descriptor> descriptorsToAdd_;
    std::vector<Descriptor> descriptorsToRemove_;
    bool isSorted_ = false;
    int walkDepth_ = 0;
};
BRINDLE_TYPE(AppLifecycleDispatcher, "Modules.Zellum", "AppLifecycleDispatcher", Bases<IAppLifecycleDispatcher>);

} // namespace Modules::Zellum
