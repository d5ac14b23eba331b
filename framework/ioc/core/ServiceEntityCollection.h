#pragma once
// ServiceEntityCollection<Traits>: the registrations bound to one abstraction, oldest first, with the options
// of the newest binding. A value: every change gives a new collection, so a collection handed out is a snapshot
// that later registrations and removals do not change.
//
// Thread safety: immutable values; copies may cross threads.

#include "framework/ioc/core/Forward.h"
#include "framework/ioc/core/ServiceBinding.h"
#include "framework/ioc/core/ServiceEntity.h"
#include "framework/ioc/core/ServiceProviderUtils.h"
#include "runtime/Errors.h"
#include "runtime/TypeInfo.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace IocCore {

template <class Traits> class ServiceEntityCollection {
public:
    using Entity = ServiceEntity<Traits>;
    using EntityPointer = std::shared_ptr<Entity>;

    ServiceEntityCollection() = default;

    bool Empty() const noexcept { return single_ == nullptr && list_ == nullptr; }
    int Count() const noexcept {
        if (list_ != nullptr) {
            return static_cast<int>(list_->size());
        }
        return single_ != nullptr ? 1 : 0;
    }
    // The newest registration; nullptr when empty.
    const EntityPointer& Last() const noexcept { return list_ != nullptr ? list_->back() : single_; }
    // The registration at `index`, oldest first; ArgumentOutOfRangeError("index") outside [0, Count()).
    const EntityPointer& Item(int index) const {
        if (index < 0 || index >= Count()) {
            throw Runtime::ArgumentOutOfRangeError("index");
        }
        return list_ != nullptr ? (*list_)[static_cast<std::size_t>(index)] : single_;
    }
    ServiceBindingOptions Options() const noexcept { return options_; }

    // This collection with `entity` added under `binding`, after the exclusive-binding checks, which throw
    // InvalidOperationError.
    ServiceEntityCollection CheckAndAdd(const EntityPointer& entity, const ServiceBinding& binding) const {
        if (HasFlag(options_, ServiceBindingOptions::Exclusive)) {
            throw Runtime::InvalidOperationError(
                ServiceProviderUtils<Traits>::CannotOverrideExclusiveBindingExceptionMessage(
                    *entity->ImplementationType(), *binding.Type));
        }
        if (HasFlag(binding.Options, ServiceBindingOptions::Exclusive) && !Empty()) {
            throw Runtime::InvalidOperationError(
                ServiceProviderUtils<Traits>::CannotApplyExclusiveBindingExceptionMessage(*entity->ImplementationType(),
                                                                                          *binding.Type));
        }
        return Add(entity, binding.Options);
    }

    ServiceEntityCollection CheckAndAdd(const EntityPointer& entity, const Runtime::TypeInfo& abstraction) const {
        return CheckAndAdd(entity, entity->GetServiceAbstraction(abstraction));
    }

    // This collection with `entity` appended and `options` as its options; no checks.
    ServiceEntityCollection Add(const EntityPointer& entity, ServiceBindingOptions options) const {
        ServiceEntityCollection result;
        result.options_ = options;
        if (Empty()) {
            result.single_ = entity;
        } else if (list_ == nullptr) {
            result.list_ =
                std::make_shared<const std::vector<EntityPointer>>(std::vector<EntityPointer>{single_, entity});
        } else {
            std::vector<EntityPointer> list = *list_;
            list.push_back(entity);
            result.list_ = std::make_shared<const std::vector<EntityPointer>>(std::move(list));
        }
        return result;
    }

    // This collection without `entity` (the same object); the options stay.
    ServiceEntityCollection Remove(const EntityPointer& entity) const {
        if (list_ == nullptr) {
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
        if (list.size() == 1) {
            result.single_ = list.front();
        } else {
            result.list_ = std::make_shared<const std::vector<EntityPointer>>(std::move(list));
        }
        return result;
    }

private:
    // Exactly one of the two is set when the collection is not empty; the list always holds two or more.
    EntityPointer single_;
    std::shared_ptr<const std::vector<EntityPointer>> list_;
    ServiceBindingOptions options_ = ServiceBindingOptions::None;
};

} // namespace IocCore
