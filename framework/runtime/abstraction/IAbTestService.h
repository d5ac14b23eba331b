#pragma once
// IAbTestService: the service that fills the A/B-test records with remote values and hands them out.

#include "framework/runtime/abstraction/IAbTestData.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Modules::General::Abstraction {

class IAbTestService : public virtual Runtime::Object {
public:
    // The filled record registered under exactly `dataType`. The service's own rules say how it refuses a
    // type it does not hold or a call before it is ready.
    virtual std::shared_ptr<IAbTestData> GetTestData(const Runtime::TypeInfo& dataType) = 0;
    // The filled record of type T.
    template <class T> std::shared_ptr<T> GetTestData() {
        return std::dynamic_pointer_cast<T>(GetTestData(Runtime::TypeOf<T>()));
    }
};
BRINDLE_TYPE(IAbTestService, "Modules.General.Abstraction", "IAbTestService", Interface);

} // namespace Modules::General::Abstraction
