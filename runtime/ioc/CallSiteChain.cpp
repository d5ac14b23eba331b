/*
 * Keeps the chain of service types in progress, so that adding one already present throws instead
 * of recursing; a type can be added again only after Remove.
 */
#include "runtime/ioc/CallSiteChain.h"

#include "runtime/Errors.h"
#include "runtime/ioc/ServiceProviderMessages.h"

#include <algorithm>

namespace IocCore {

namespace {

// Matches by address: equal types held in two TypeInfo objects would not match.
template <class Entries> auto Find(Entries& entries, const Runtime::TypeInfo& type) {
    return std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == &type; });
}

} // namespace

void CallSiteChain::Add(const Runtime::TypeInfo& type) {
    if (Find(services_, type) != services_.end()) {
        throw Runtime::InvalidOperationError(CreateCircularDependencyExceptionMessage(type));
    }
    services_.emplace_back(&type, order_++);
}

// An absent type is ignored. order_ is not wound back, so later entries still get higher numbers.
void CallSiteChain::Remove(const Runtime::TypeInfo& type) {
    const auto found = Find(services_, type);
    if (found != services_.end()) {
        services_.erase(found);
    }
}

// With A then B in the chain, adding A again passes A as the type and A, B as the path.
std::string CallSiteChain::CreateCircularDependencyExceptionMessage(const Runtime::TypeInfo& type) const {
    std::vector<const Runtime::TypeInfo*> path;
    path.reserve(services_.size());
    for (const auto& [service, order] : services_) {
        path.push_back(service);
    }
    return ServiceProviderMessages::CircularDependencyExceptionMessage(type, path);
}

} // namespace IocCore
