#pragma once
// InstanceBuildGuard: marks, for the current thread, that an instance of one registration is being built, so
// that a build that re-enters itself fails with the circular-dependency message instead of recursing until the
// stack overflows.
//
// The call-site chain finds cycles between constructors while their call sites are chosen. It cannot see a
// factory that resolves the service it is building (directly or through others), nor a cycle closed by a
// registration added after a constructor was chosen; those re-enter the same build on the same thread, which
// this guard notices. The message's path lists the implementation types being built on this thread, outermost
// first.
//
// Thread safety: the record is per thread.

#include "framework/ioc/core/ServiceProviderMessages.h"
#include "runtime/Errors.h"
#include "runtime/TypeInfo.h"

#include <algorithm>
#include <vector>

namespace IocCore {

class InstanceBuildGuard {
public:
    // `build` identifies the registration's build (its inner call site); `type` is named in the message.
    InstanceBuildGuard(const void* build, const Runtime::TypeInfo& type) {
        std::vector<Entry>& stack = Stack();
        const bool reentered =
            std::any_of(stack.begin(), stack.end(), [&](const Entry& e) { return e.build == build; });
        if (reentered) {
            std::vector<const Runtime::TypeInfo*> path;
            path.reserve(stack.size());
            for (const Entry& entry : stack) {
                path.push_back(entry.type);
            }
            throw Runtime::InvalidOperationError(
                ServiceProviderMessages::CircularDependencyExceptionMessage(type, path));
        }
        stack.push_back(Entry{build, &type});
    }
    ~InstanceBuildGuard() { Stack().pop_back(); }

    InstanceBuildGuard(const InstanceBuildGuard&) = delete;
    InstanceBuildGuard& operator=(const InstanceBuildGuard&) = delete;
    InstanceBuildGuard(InstanceBuildGuard&&) = delete;
    InstanceBuildGuard& operator=(InstanceBuildGuard&&) = delete;

private:
    struct Entry {
        const void* build;
        const Runtime::TypeInfo* type;
    };

    static std::vector<Entry>& Stack() {
        thread_local std::vector<Entry> stack;
        return stack;
    }
};

} // namespace IocCore
