/*
 * Builds the texts of the container's errors and recognises requests for a collection of services.
 * Each message function only returns a string, so choosing the exception type and throwing it is
 * left to the caller. Type names pass through one local helper, which keeps the same type spelled
 * the same way in each message. The collection test is separate from the texts and compares
 * generic definitions.
 */
#include "runtime/ioc/ServiceProviderMessages.h"

#include "runtime/ioc/ServiceCollectionTypes.h"
#include "runtime/ioc/TypeNameFormatter.h"

#include <fmt/format.h>

namespace IocCore {

namespace {

// Relies on the formatter's default arguments: full names, with generic parameters left blank, so
// an open two-parameter Map in A.B appears as "A.B.Map<,>".
std::string Name(const Runtime::TypeInfo& type) {
    return TypeNameFormatter::GetTypeDisplayName(type);
}

} // namespace

std::string ServiceProviderMessages::CannotAddServiceExceptionMessage(const Runtime::TypeInfo& type) {
    return fmt::format("Unable to add a new service of type '{0}'. The service container already contains a "
                       "service with the same type.",
                       Name(type));
}

// For a binding that meets an abstraction already held exclusively. Service and abstraction have
// the same C++ type, so swapped arguments would compile and only garble the text.
std::string
ServiceProviderMessages::CannotOverrideExclusiveBindingExceptionMessage(const Runtime::TypeInfo& service,
                                                                        const Runtime::TypeInfo& abstraction) {
    return fmt::format("Unable to make a binding between a service of type '{0}' and a service abstraction of "
                       "type '{1}' because the abstraction is already reserved by another service and marked as "
                       "exclusive.",
                       Name(service), Name(abstraction));
}

// The opposite case: the new binding is the one asking for exclusivity, and earlier bindings of
// the abstraction stand in its way.
std::string ServiceProviderMessages::CannotApplyExclusiveBindingExceptionMessage(const Runtime::TypeInfo& service,
                                                                                 const Runtime::TypeInfo& abstraction) {
    return fmt::format("Unable to make an exclusive binding between a service of type '{0}' and a service "
                       "abstraction of type '{1}' because the abstraction is already reserved by other services.",
                       Name(service), Name(abstraction));
}

std::string
ServiceProviderMessages::InvalidServiceAbstractionTypeExceptionMessage(const Runtime::TypeInfo& service,
                                                                       const Runtime::TypeInfo& abstraction) {
    // The positional {0} is used twice, so the service is passed once and both places show the
    // same name.
    return fmt::format("A service of type '{0}' cannot be resolved by type '{1}'. Ensure the service of type "
                       "'{0}' inherits all required abstractions.",
                       Name(service), Name(abstraction));
}

std::string ServiceProviderMessages::NoConstructorMatchExceptionMessage(const Runtime::TypeInfo& type) {
    return fmt::format("A suitable constructor for type '{0}' could not be located. Ensure the type is concrete "
                       "and services are registered for all parameters of a public constructor.",
                       Name(type));
}

// The text ends at the colon and holds no constructors; listing them is not done here.
std::string ServiceProviderMessages::AmbiguousConstructorExceptionMessage(const Runtime::TypeInfo& type) {
    return fmt::format("Unable to activate type '{0}'. The following constructors are ambiguous:", Name(type));
}

std::string ServiceProviderMessages::UnableToActivateTypeExceptionMessage(const Runtime::TypeInfo& type) {
    return fmt::format("No constructor for type '{0}' can be instantiated using services from the service "
                       "container and default values.",
                       Name(type));
}

std::string ServiceProviderMessages::MissingServiceExceptionMessage(const Runtime::TypeInfo& type) {
    return fmt::format("There is no service of type '{0}'.", Name(type));
}

std::string
ServiceProviderMessages::MissingConstructorArgumentExceptionMessage(const Runtime::TypeInfo& type,
                                                                    const Runtime::TypeInfo& parameterType) {
    return fmt::format("Unable to activate type '{0}'. There is no service of type '{1}' for its constructor.",
                       Name(type), Name(parameterType));
}

std::string
ServiceProviderMessages::CircularDependencyExceptionMessage(const Runtime::TypeInfo& type,
                                                            const std::vector<const Runtime::TypeInfo*>& path) {
    // The format is a named string_view constant, and fmt::runtime makes fmt parse it when called
    // instead of at compile time. A placeholder beyond {0} would therefore compile and then throw
    // fmt::format_error here.
    std::string text = fmt::format(fmt::runtime(CircularDependencyExceptionMessageFormat), Name(type));
    text += '\n';
    // With path [A, B] and type A, the lines after the heading are "A ->", "B ->" and "A", which
    // shows the closed loop. An empty path leaves just the type under the heading. Entries are
    // dereferenced unchecked, so none may be null.
    for (const Runtime::TypeInfo* step : path) {
        text += fmt::format("{0} ->\n", Name(*step));
    }
    text += Name(type);
    return text;
}

bool ServiceProviderMessages::IsServiceCollectionType(const Runtime::TypeInfo& type) {
    if (!type.IsConstructedGenericType()) {
        return false;
    }
    // The definition is read only after the constructed check has passed. Comparing addresses
    // needs one TypeInfo object per definition, and it matches these three interfaces exactly: a
    // class that implements IReadOnlyList<T> is not a collection request.
    const Runtime::TypeInfo& definition = type.GenericTypeDefinition();
    return &definition == &Runtime::GenericDefinitionOf<IReadOnlyList>() ||
           &definition == &Runtime::GenericDefinitionOf<IReadOnlyCollection>() ||
           &definition == &Runtime::GenericDefinitionOf<IEnumerable>();
}

} // namespace IocCore
