#pragma once
// ServiceProviderMessages: every message text of the containers, built with the display names of the types
// they name (full names, no generic parameter names). ServiceProviderUtils<Traits> offers them under each
// container's own class name; code that serves both containers uses this class directly.
//
// Thread safety: stateless; any thread.

#include "framework/ioc/core/TypeNameFormatter.h"
#include "runtime/TypeInfo.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace IocCore {

class ServiceProviderMessages {
public:
    ServiceProviderMessages() = delete;

    static constexpr std::string_view CircularDependencyExceptionMessageFormat =
        "A circular dependency was detected for the service of type '{0}'.";

    static std::string CannotAddServiceExceptionMessage(const Runtime::TypeInfo& type) {
        return fmt::format("Unable to add a new service of type '{0}'. The service container already contains a "
                           "service with the same type.",
                           Name(type));
    }

    static std::string CannotOverrideExclusiveBindingExceptionMessage(const Runtime::TypeInfo& service,
                                                                      const Runtime::TypeInfo& abstraction) {
        return fmt::format("Unable to make a binding between a service of type '{0}' and a service abstraction of "
                           "type '{1}' because the abstraction is already reserved by another service and marked as "
                           "exclusive.",
                           Name(service), Name(abstraction));
    }

    static std::string CannotApplyExclusiveBindingExceptionMessage(const Runtime::TypeInfo& service,
                                                                   const Runtime::TypeInfo& abstraction) {
        return fmt::format("Unable to make an exclusive binding between a service of type '{0}' and a service "
                           "abstraction of type '{1}' because the abstraction is already reserved by other services.",
                           Name(service), Name(abstraction));
    }

    static std::string InvalidServiceAbstractionTypeExceptionMessage(const Runtime::TypeInfo& service,
                                                                     const Runtime::TypeInfo& abstraction) {
        return fmt::format("A service of type '{0}' cannot be resolved by type '{1}'. Ensure the service of type "
                           "'{0}' inherits all required abstractions.",
                           Name(service), Name(abstraction));
    }

    static std::string NoConstructorMatchExceptionMessage(const Runtime::TypeInfo& type) {
        return fmt::format("A suitable constructor for type '{0}' could not be located. Ensure the type is concrete "
                           "and services are registered for all parameters of a public constructor.",
                           Name(type));
    }

    static std::string AmbiguousConstructorExceptionMessage(const Runtime::TypeInfo& type) {
        return fmt::format("Unable to activate type '{0}'. The following constructors are ambiguous:", Name(type));
    }

    static std::string UnableToActivateTypeExceptionMessage(const Runtime::TypeInfo& type) {
        return fmt::format("No constructor for type '{0}' can be instantiated using services from the service "
                           "container and default values.",
                           Name(type));
    }

    static std::string MissingServiceExceptionMessage(const Runtime::TypeInfo& type) {
        return fmt::format("There is no service of type '{0}'.", Name(type));
    }

    // A constructor was chosen while its parameter's service was registered, and the service gives none now
    // (its registration was removed, or its factory gave none). The constructor is not called with none.
    static std::string MissingConstructorArgumentExceptionMessage(const Runtime::TypeInfo& type,
                                                                  const Runtime::TypeInfo& parameterType) {
        return fmt::format("Unable to activate type '{0}'. There is no service of type '{1}' for its constructor.",
                           Name(type), Name(parameterType));
    }

    // The circular-dependency message with its resolution path: one line "{0} ->" per type of `path`, in order,
    // then the type being resolved.
    static std::string CircularDependencyExceptionMessage(const Runtime::TypeInfo& type,
                                                          const std::vector<const Runtime::TypeInfo*>& path) {
        std::string text = fmt::format(fmt::runtime(CircularDependencyExceptionMessageFormat), Name(type));
        text += '\n';
        for (const Runtime::TypeInfo* step : path) {
            text += fmt::format("{0} ->\n", Name(*step));
        }
        text += Name(type);
        return text;
    }

private:
    static std::string Name(const Runtime::TypeInfo& type) { return TypeNameFormatter::GetTypeDisplayName(type); }
};

} // namespace IocCore
