#pragma once
// ServiceEntityCollection: the registrations bound to one abstraction, oldest first, with the options of the
// newest binding. A value: every change gives a new collection, so a collection handed out is a snapshot that
// later registrations and removals do not change.
//
// Thread safety: immutable values; copies may cross threads.

#include "runtime/TypeInfo.h"
#include "runtime/ioc/ServiceBinding.h"
#include "runtime/ioc/ServiceEntity.h"

#include <memory>
#include <vector>

namespace IocCore {

class ServiceEntityCollection {
public:
    using Entity = ServiceEntity;
    using EntityPointer = std::shared_ptr<Entity>;

    ServiceEntityCollection() = default;

    bool Empty() const noexcept { return single_ == nullptr && list_ == nullptr; }
    int Count() const noexcept;
    // The newest registration; nullptr when empty.
    const EntityPointer& Last() const noexcept { return list_ != nullptr ? list_->back() : single_; }
    // The registration at `index`, oldest first; ArgumentOutOfRangeError("index") outside [0, Count()).
    const EntityPointer& Item(int index) const;
    ServiceBindingOptions Options() const noexcept { return options_; }

    // This collection with `entity` added under `binding`, after the exclusive-binding checks, which throw
    // InvalidOperationError.
    ServiceEntityCollection CheckAndAdd(const EntityPointer& entity, const ServiceBinding& binding) const;
    // The same under the entity's binding for `abstraction`.
    ServiceEntityCollection CheckAndAdd(const EntityPointer& entity, const Runtime::TypeInfo& abstraction) const;
    // This collection with `entity` appended and `options` as its options; no checks.
    ServiceEntityCollection Add(const EntityPointer& entity, ServiceBindingOptions options) const;
    // This collection without `entity` (the same object); the options stay.
    ServiceEntityCollection Remove(const EntityPointer& entity) const;

private:
    // Exactly one of the two is set when the collection is not empty; the list always holds two or more.
    EntityPointer single_;
    std::shared_ptr<const std::vector<EntityPointer>> list_;
    ServiceBindingOptions options_ = ServiceBindingOptions::None;
};

} // namespace IocCore
