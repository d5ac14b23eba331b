/*
 * Collects hooks until RunOnce closes the list, then sorts them by order key and calls them
 * through the guard.
 */
#include "engine/core/LoadHooks.h"

#include "engine/core/Guard.h"
#include "runtime/Errors.h"

#include <algorithm>

namespace Engine {

LoadHooks& LoadHooks::Shared() {
    // Built on first use, so LoadHook objects can register during static initialisation, whichever
    // source file is initialised first.
    static LoadHooks hooks;
    return hooks;
}

void LoadHooks::Register(std::string name, Hook hook, int order) {
    if (!hook) {
        throw Runtime::ArgumentNullError("hook");
    }
    if (ran_) {
        throw Runtime::InvalidOperationError("Load hook '" + name + "' was registered after the load hooks ran.");
    }
    entries_.push_back(Entry{std::move(name), std::move(hook), order});
}

void LoadHooks::RunOnce() {
    if (ran_) {
        return;
    }
    // Set before the hooks run: one that calls RunOnce returns at once, and one that calls
    // Register gets the error.
    ran_ = true;
    std::vector<Entry> entries = std::move(entries_);
    entries_.clear();
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& entry : entries) {
        Guard::Call(std::string_view(entry.name), entry.hook);
    }
}

LoadHook::LoadHook(const char* name, void (*hook)(), int order) {
    LoadHooks::Shared().Register(name, hook == nullptr ? LoadHooks::Hook{} : LoadHooks::Hook{hook}, order);
}

} // namespace Engine
