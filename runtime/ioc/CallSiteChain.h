#pragma once
// CallSiteChain: the circular-dependency guard of one call-site build: the implementation types whose
// constructors are being chosen, in the order they were reached.
//
// Thread safety: belongs to one build on one thread.

#include "runtime/TypeInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace IocCore {

class CallSiteChain {
public:
    // Records `type`; InvalidOperationError with the circular-dependency message when it is recorded already.
    void Add(const Runtime::TypeInfo& type);
    void Remove(const Runtime::TypeInfo& type);
    std::string CreateCircularDependencyExceptionMessage(const Runtime::TypeInfo& type) const;

private:
    using Entry = std::pair<const Runtime::TypeInfo*, int>;

    // Kept in the order of addition, which is also the order of the numbers.
    std::vector<Entry> services_;
    int order_ = 0;
};

} // namespace IocCore
