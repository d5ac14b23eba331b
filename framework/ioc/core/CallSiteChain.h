#pragma once
// CallSiteChain: the circular-dependency guard of one call-site build: the implementation types whose
// constructors are being chosen, in the order they were reached.
//
// Thread safety: belongs to one build on one thread.

#include "framework/ioc/core/ServiceProviderMessages.h"
#include "runtime/Errors.h"
#include "runtime/TypeInfo.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace IocCore {

class CallSiteChain {
public:
    // Records `type`; InvalidOperationError with the circular-dependency message when it is recorded already.
    void Add(const Runtime::TypeInfo& type) {
        if (Find(type) != services_.end()) {
            throw Runtime::InvalidOperationError(CreateCircularDependencyExceptionMessage(type));
        }
        services_.emplace_back(&type, order_++);
    }

    void Remove(const Runtime::TypeInfo& type) {
        const auto found = Find(type);
        if (found != services_.end()) {
            services_.erase(found);
        }
    }

    std::string CreateCircularDependencyExceptionMessage(const Runtime::TypeInfo& type) const {
        std::vector<const Runtime::TypeInfo*> path;
        path.reserve(services_.size());
        for (const auto& [service, order] : services_) {
            path.push_back(service);
        }
        return ServiceProviderMessages::CircularDependencyExceptionMessage(type, path);
    }

private:
    using Entry = std::pair<const Runtime::TypeInfo*, int>;

    std::vector<Entry>::iterator Find(const Runtime::TypeInfo& type) {
        return std::find_if(services_.begin(), services_.end(),
                            [&](const Entry& entry) { return entry.first == &type; });
    }
    std::vector<Entry>::const_iterator Find(const Runtime::TypeInfo& type) const {
        return std::find_if(services_.begin(), services_.end(),
                            [&](const Entry& entry) { return entry.first == &type; });
    }

    // Kept in the order of addition, which is also the order of the numbers.
    std::vector<Entry> services_;
    int order_ = 0;
};

} // namespace IocCore
