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

#include "runtime/TypeInfo.h"

namespace IocCore {

class InstanceBuildGuard {
public:
    // `build` identifies the registration's build (its inner call site); `type` is named in the message.
    InstanceBuildGuard(const void* build, const Runtime::TypeInfo& type);
    ~InstanceBuildGuard();

    InstanceBuildGuard(const InstanceBuildGuard&) = delete;
    InstanceBuildGuard& operator=(const InstanceBuildGuard&) = delete;
    InstanceBuildGuard(InstanceBuildGuard&&) = delete;
    InstanceBuildGuard& operator=(InstanceBuildGuard&&) = delete;
};

} // namespace IocCore
