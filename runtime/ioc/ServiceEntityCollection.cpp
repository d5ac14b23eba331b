/*
 * Holds one registration directly in single_ and two or more in a shared const vector, so copying
 * a collection shares the vector instead of duplicating it. CheckAndAdd applies the exclusive
 * rules and then calls Add, which builds a new collection from the old contents plus the new
 * entity; Remove does the reverse. The receiver stays as it was, so a caller must store the
 * returned value for a change to take effect.
 */
#include "runtime/ioc/ServiceEntityCollection.h"

#include "runtime/Errors.h"
#include "runtime/ioc/ServiceProviderMessages.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace IocCore {

int ServiceEntityCollection::Count() const noexcept {
    if (list_ != nullptr) {
        return static_cast<int>(list_->size());
    }
    return single_ != nullptr ? 1 : 0;
}

const ServiceEntityCollection::EntityPointer& ServiceEntityCollection::Item(int index) const {
    if (index < 0 || index >= Count()) {
        throw Runtime::ArgumentOutOfRangeError("index");
    }
    return list_ != nullptr ? (*list_)[static_cast<std::size_t>(index)] : single_;
}

ServiceEntityCollection ServiceEntityCollection::CheckAndAdd(const EntityPointer& entity,
                                                             const ServiceBinding& binding) const {
    // These two checks cover both orders of arrival. If A is exclusive and B follows, this one
    // throws because options_ holds A's options; if A is plain and B is exclusive, the next one
    // throws because the collection is not empty.
    if (HasFlag(options_, ServiceBindingOptions::Exclusive)) {
        throw Runtime::InvalidOperationError(ServiceProviderMessages::CannotOverrideExclusiveBindingExceptionMessage(
            *entity->ImplementationType(), *binding.Type));
    }
    if (HasFlag(binding.Options, ServiceBindingOptions::Exclusive) && !Empty()) {
        throw Runtime::InvalidOperationError(ServiceProviderMessages::CannotApplyExclusiveBindingExceptionMessage(
            *entity->ImplementationType(), *binding.Type));
    }
    return Add(entity, binding.Options);
}

ServiceEntityCollection ServiceEntityCollection::CheckAndAdd(const EntityPointer& entity,
                                                             const Runtime::TypeInfo& abstraction) const {
    return CheckAndAdd(entity, entity->GetServiceAbstraction(abstraction));
}

ServiceEntityCollection ServiceEntityCollection::Add(const EntityPointer& entity, ServiceBindingOptions options) const {
    ServiceEntityCollection result;
    result.options_ = options;
    if (Empty()) {
        result.single_ = entity;
    } else if (list_ == nullptr) {
        result.list_ = std::make_shared<const std::vector<EntityPointer>>(std::vector<EntityPointer>{single_, entity});
    } else {
        std::vector<EntityPointer> list = *list_;
        list.push_back(entity);
        result.list_ = std::make_shared<const std::vector<EntityPointer>>(std::move(list));
    }
    return result;
}

ServiceEntityCollection ServiceEntityCollection::Remove(const EntityPointer& entity) const {
    if (list_ == nullptr) {
        // Entities are compared by pointer, so a separate entity with equal contents does not
        // match and the collection comes back unchanged.
        if (single_ != entity) {
            return *this;
        }
        ServiceEntityCollection result;
        result.options_ = options_;
        return result;
    }
    std::vector<EntityPointer> list = *list_;
    list.erase(std::remove(list.begin(), list.end(), entity), list.end());
    ServiceEntityCollection result;
    result.options_ = options_;
    // One survivor moves back to single_: [A, B] without A becomes single_ = B with no list, the
    // form that Add and Empty expect for one entry.
    if (list.size() == 1) {
        result.single_ = list.front();
    } else {
        result.list_ = std::make_shared<const std::vector<EntityPointer>>(std::move(list));
    }
    return result;
}

} // namespace IocCore
