#pragma once
// Registration of the container's own class templates, whose every specialisation is one plain type of one
// container: IServiceContainer<Traits> is "Foundation.Ioc.IServiceContainer" in the game's container and gets
// its namespace from another traits class in another container.
//
// BRINDLE_IOC_TRAITS_TYPE(Template, NamespaceExpression, NameExpression, options...)
//     at namespace scope in IocCore, after the template's definition. Both expressions may name the traits class
//     as `BrindleTraits` (for example BrindleTraits::ContainerNamespace); the options are those of BRINDLE_TYPE
//     and may name it too (Bases<IServiceScopeFactory<BrindleTraits>>).
//
// It hooks into Runtime::TypeOf the same way BRINDLE_TYPE does: by a describing function found through
// argument-dependent lookup on the type's tag.

#include "runtime/TypeInfo.h"

#include <string>

#define BRINDLE_IOC_TRAITS_TYPE(Template, NamespaceExpression, NameExpression, ...)                                    \
    template <class BrindleTraits>                                                                                     \
    inline void BrindleDescribeType(::Runtime::TypeTag<Template<BrindleTraits>>,                                       \
                                    ::Runtime::Detail::TypeBuilder& brindleBuilder) {                                  \
        using namespace ::Runtime::TypeOptions;                                                                        \
        brindleBuilder.SetName(std::string(NamespaceExpression), std::string(NameExpression));                         \
        ::Runtime::Detail::ApplyOptions<Template<BrindleTraits>>(brindleBuilder __VA_OPT__(, ) __VA_ARGS__);           \
    }
