/*
 * Keeps a per-thread stack of builds in progress: the constructor refuses a build already on it,
 * otherwise pushes it, and the destructor pops it.
 */
#include "runtime/ioc/InstanceBuildGuard.h"

#include "runtime/Errors.h"
#include "runtime/ioc/ServiceProviderMessages.h"

#include <algorithm>
#include <vector>

namespace IocCore {

namespace {

struct Entry {
    const void* build;
    const Runtime::TypeInfo* type;
};

std::vector<Entry>& Stack() {
    thread_local std::vector<Entry> stack;
    return stack;
}

} // namespace

InstanceBuildGuard::InstanceBuildGuard(const void* build, const Runtime::TypeInfo& type) {
    std::vector<Entry>& stack = Stack();
    const bool reentered = std::any_of(stack.begin(), stack.end(), [&](const Entry& e) { return e.build == build; });
    if (reentered) {
        std::vector<const Runtime::TypeInfo*> path;
        path.reserve(stack.size());
        for (const Entry& entry : stack) {
            path.push_back(entry.type);
        }
        // Thrown before the push, because a guard whose constructor throws never runs its
        // destructor.
        throw Runtime::InvalidOperationError(ServiceProviderMessages::CircularDependencyExceptionMessage(type, path));
    }
    stack.push_back(Entry{build, &type});
}

InstanceBuildGuard::~InstanceBuildGuard() {
    // Pops whatever is last, so guards must end in reverse order on their creating thread.
    Stack().pop_back();
}

} // namespace IocCore
