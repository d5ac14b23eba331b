#pragma once
// IDisposable: an object that holds something it must release at a moment its owner chooses, not only when
// it is destroyed (the service containers call Dispose on the instances they own when their scope ends).
//
// The interface does not derive from Object, so that any class can implement it; an Object that implements it
// is recognised with a cross cast (dynamic_cast<IDisposable*>).
//
// Thread safety: as the implementing class says.

#include "runtime/TypeInfo.h"

namespace Runtime {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;

protected:
    IDisposable() = default;
    IDisposable(const IDisposable&) = default;
    IDisposable(IDisposable&&) = default;
    IDisposable& operator=(const IDisposable&) = default;
    IDisposable& operator=(IDisposable&&) = default;
};
BRINDLE_TYPE(IDisposable, "System", "IDisposable", Interface);

} // namespace Runtime
