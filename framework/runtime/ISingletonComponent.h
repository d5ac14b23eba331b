#pragma once
// ISingletonComponent: what every single-instance scene component answers (SingletonComponent.h).
//
// Thread: the main thread only.

#include "runtime/Object.h"

class ISingletonComponent : public virtual Runtime::Object {
public:
    // Whether the component takes part in its type's single-instance bookkeeping.
    virtual bool IsSingletonObject() const = 0;
};
