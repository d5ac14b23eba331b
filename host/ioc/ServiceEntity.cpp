/*
 * Checks a registration's fields against each other and throws at the first mismatch; a normal
 * return means every check passed. Missing fields are ruled out first, because the later checks
 * dereference the implementation type and each binding's type. The middle step depends on where
 * the object comes from: a given instance, a factory, or neither.
 */
#include "host/ioc/ServiceEntity.h"

#include "runtime/Errors.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/ServiceBinding.h"
#include "runtime/ioc/ServiceLifetime.h"
#include "runtime/ioc/ServiceProviderMessages.h"
#include "runtime/ioc/TypeNameFormatter.h"

#include <fmt/format.h>

namespace Modules::Zellum::Ioc {

namespace {

std::string DisplayName(const Runtime::TypeInfo& type) {
    return IocCore::TypeNameFormatter::GetTypeDisplayName(type);
}

// A type the container could make an instance of by its constructors: a concrete class.
bool IsInstantiableClass(const Runtime::TypeInfo& type) {
    const bool isClass = !type.IsInterface() && !type.IsValueType() && !type.IsGenericParameter();
    // An open generic definition still lacks its type arguments, so no object can be made from it.
    return isClass && !type.IsAbstract() && !type.IsGenericTypeDefinition();
}

} // namespace

void ServiceEntity::Validate() const {
    const Runtime::TypeInfo* implementationType = ImplementationType();
    if (implementationType == nullptr) {
        throw Runtime::ArgumentNullError("ImplementationType");
    }
    if (Bindings().empty()) {
        throw Runtime::ArgumentError("Bindings is null or empty.");
    }
    for (const IocCore::ServiceBinding& binding : Bindings()) {
        if (binding.Type == nullptr) {
            throw Runtime::ArgumentNullError("Type");
        }
    }
    if (const auto& instance = ImplementationInstance()) {
        // The instance may be of a derived class: a Derived object passes for implementation type
        // Base, a Base object fails for Derived.
        if (!implementationType->IsAssignableFrom(instance->GetType())) {
            throw Runtime::InvalidCastError(
                fmt::format("A service type '{0}' is not assignable from service implementation type '{1}'.",
                            DisplayName(*implementationType), DisplayName(instance->GetType())));
        }
        if (ImplementationFactory()) {
            throw Runtime::InvalidOperationError("Ambiguous between ImplementationInstance and ImplementationFactory.");
        }
        // An instance is one existing object, so it cannot serve a lifetime that needs several.
        if (Lifetime() != IocCore::ServiceLifetime::Singleton) {
            throw Runtime::InvalidOperationError(
                "A service implementation defined by ImplementationInstance can only be a singleton.");
        }
    } else if (!ImplementationFactory() && !IsInstantiableClass(*implementationType)) {
        throw Runtime::ArgumentError(
            fmt::format("Cannot instantiate implementation type '{0}'.", implementationType->FullName()));
    }
    // Tests the declared implementation type, not the instance's class: a Derived instance that
    // implements IFoo does not justify a binding to IFoo when the declared type Base lacks it.
    for (const IocCore::ServiceBinding& binding : Bindings()) {
        if (!binding.Type->IsAssignableFrom(*implementationType)) {
            throw Runtime::InvalidCastError(
                IocCore::ServiceProviderMessages::InvalidServiceAbstractionTypeExceptionMessage(*implementationType,
                                                                                                *binding.Type));
        }
    }
}

} // namespace Modules::Zellum::Ioc
