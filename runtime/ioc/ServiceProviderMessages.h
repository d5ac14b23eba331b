#pragma once
// ServiceProviderMessages: every message text of the containers, built with the display names of the types
// they name (full names, no generic parameter names), and the test for the collection request types.
// Configured::ServiceProviderUtils<C> offers them under each container's own class name; the core uses this class
// directly.
//
// Thread safety: stateless; any thread.

#include "runtime/TypeInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace IocCore {

class ServiceProviderMessages {
public:
    ServiceProviderMessages() = delete;

    static constexpr std::string_view CircularDependencyExceptionMessageFormat =
        "A circular dependency was detected for the service of type '{0}'.";

    static std::string CannotAddServiceExceptionMessage(const Runtime::TypeInfo& type);
    static std::string CannotOverrideExclusiveBindingExceptionMessage(const Runtime::TypeInfo& service,
                                                                      const Runtime::TypeInfo& abstraction);
    static std::string CannotApplyExclusiveBindingExceptionMessage(const Runtime::TypeInfo& service,
                                                                   const Runtime::TypeInfo& abstraction);
    static std::string InvalidServiceAbstractionTypeExceptionMessage(const Runtime::TypeInfo& service,
                                                                     const Runtime::TypeInfo& abstraction);
    static std::string NoConstructorMatchExceptionMessage(const Runtime::TypeInfo& type);
    static std::string AmbiguousConstructorExceptionMessage(const Runtime::TypeInfo& type);
    static std::string UnableToActivateTypeExceptionMessage(const Runtime::TypeInfo& type);
    static std::string MissingServiceExceptionMessage(const Runtime::TypeInfo& type);

    // A constructor was chosen while its parameter's service was registered, and the service gives none now
    // (its registration was removed, or its factory gave none). The constructor is not called with none.
    static std::string MissingConstructorArgumentExceptionMessage(const Runtime::TypeInfo& type,
                                                                  const Runtime::TypeInfo& parameterType);

    // The circular-dependency message with its resolution path: one line "{0} ->" per type of `path`, in order,
    // then the type being resolved.
    static std::string CircularDependencyExceptionMessage(const Runtime::TypeInfo& type,
                                                          const std::vector<const Runtime::TypeInfo*>& path);

    // A constructed IReadOnlyList<T>, IReadOnlyCollection<T> or IEnumerable<T> (ServiceCollectionTypes.h).
    static bool IsServiceCollectionType(const Runtime::TypeInfo& type);
};

} // namespace IocCore
