#pragma once
// Registration of the per-container class templates of Configured.h, whose every specialisation is one plain
// type of one container: Configured::IServiceContainer<FoundationIoc> is "Foundation.Ioc.IServiceContainer", and
// another configuration gives it another namespace.
//
// BRINDLE_IOC_CONFIGURED_TYPE(Template, NamespaceField, Name, options...)
//     at namespace scope in IocCore::Configured, after the template's definition. NamespaceField is the field of
//     ContainerNames that gives the namespace (ContainerNamespace or HelperNamespace); Name is a string or an
//     expression over the configuration, written `BrindleConfiguration` (BrindleConfiguration::Names.UtilitiesName).
//     The options are those of BRINDLE_TYPE and may name the configuration too
//     (Bases<IServiceScopeFactory<BrindleConfiguration>>).
//
// It hooks into Runtime::TypeOf the same way BRINDLE_TYPE does: by a describing function found through
// argument-dependent lookup on the type's tag.

#include "runtime/TypeInfo.h"

#include <string>

#define BRINDLE_IOC_CONFIGURED_TYPE(Template, NamespaceField, Name, ...)                                               \
    template <class BrindleConfiguration>                                                                              \
    inline void BrindleDescribeType(::Runtime::TypeTag<Template<BrindleConfiguration>>,                                \
                                    ::Runtime::Detail::TypeBuilder& brindleBuilder) {                                  \
        using namespace ::Runtime::TypeOptions;                                                                        \
        brindleBuilder.SetName(std::string(BrindleConfiguration::Names.NamespaceField), std::string(Name));            \
        ::Runtime::Detail::ApplyOptions<Template<BrindleConfiguration>>(brindleBuilder __VA_OPT__(, ) __VA_ARGS__);    \
    }

// BRINDLE_IOC_CONFIGURED_NESTED_TYPE(Template, DeclaringTemplate, Name, options...)
//     the same for a per-container class template whose type is shown nested in another one of the same
//     configuration: Configured::EventAggregatorScope<C> prints as "Foundation.Ioc.EventAggregator+Scope".
#define BRINDLE_IOC_CONFIGURED_NESTED_TYPE(Template, DeclaringTemplate, Name, ...)                                     \
    template <class BrindleConfiguration>                                                                              \
    inline void BrindleDescribeType(::Runtime::TypeTag<Template<BrindleConfiguration>>,                                \
                                    ::Runtime::Detail::TypeBuilder& brindleBuilder) {                                  \
        using namespace ::Runtime::TypeOptions;                                                                        \
        brindleBuilder.SetDeclaringType(::Runtime::TypeOf<DeclaringTemplate<BrindleConfiguration>>());                 \
        brindleBuilder.SetName({}, std::string(Name));                                                                 \
        ::Runtime::Detail::ApplyOptions<Template<BrindleConfiguration>>(brindleBuilder __VA_OPT__(, ) __VA_ARGS__);    \
    }
