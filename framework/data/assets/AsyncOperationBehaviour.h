#pragma once
// AsyncOperationBehaviour: the component that hosts AsyncOperationExtension's routines. It has no behaviour of
// its own.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

class AsyncOperationBehaviour final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(AsyncOperationBehaviour)

private:
    BRINDLE_FIELDS(AsyncOperationBehaviour)
};
BRINDLE_TYPE(AsyncOperationBehaviour, "", "AsyncOperationBehaviour", Bases<Engine::Behaviour>);
