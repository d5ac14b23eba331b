#pragma once
// The collection forms a caller may ask a container for: IEnumerable<T>, IReadOnlyCollection<T> and
// IReadOnlyList<T> of a service type T. A request for one of them, when nothing is bound to the form itself,
// answers with an array of every service bound to T (ServiceArray<T>, which implements all three).
//
// Naming a form in C++ (TypeOf<IEnumerable<T>>(), a constructor parameter, GetServices<T>) also records how to
// build the array of T, so that the container, which only sees type identities, can build it (ServiceArray.h).
//
// Thread safety: the interfaces are read-only views; ServiceArray is immutable.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <cstddef>
#include <memory>

namespace IocCore {

// A sequence of services, walked with a range-for over std::shared_ptr<T>.
template <class T> class IEnumerable : public virtual Runtime::Object {
public:
    virtual const std::shared_ptr<T>* begin() const noexcept = 0;
    virtual const std::shared_ptr<T>* end() const noexcept = 0;
};

template <class T> class IReadOnlyCollection : public virtual IEnumerable<T> {
public:
    virtual int Count() const noexcept = 0;
};

template <class T> class IReadOnlyList : public virtual IReadOnlyCollection<T> {
public:
    // The element at `index`; ArgumentOutOfRangeError("index") outside [0, Count()).
    virtual const std::shared_ptr<T>& operator[](int index) const = 0;
};

// Records how to build the array of T (defined in ServiceArray.h).
template <class T> void RegisterServiceArrayBuilder();

} // namespace IocCore

// Like BRINDLE_GENERIC_TYPE, but constructing a form over T also records the array builder of T.
#define BRINDLE_IOC_COLLECTION_FORM(Template, Name)                                                                    \
    inline void BrindleDescribeGeneric(::Runtime::TemplateTag<Template>,                                               \
                                       ::Runtime::Detail::TypeBuilder& brindleBuilder) {                               \
        using namespace ::Runtime::TypeOptions;                                                                        \
        brindleBuilder.SetName("System.Collections.Generic", Name);                                                    \
        ::Runtime::Detail::ApplyOptions<void>(brindleBuilder, Parameters("T"), Interface);                             \
    }                                                                                                                  \
    template <class T>::Runtime::TypeInfo* BrindleConstructType(::Runtime::TypeTag<Template<T>>) {                     \
        ::IocCore::RegisterServiceArrayBuilder<T>();                                                                   \
        return ::Runtime::Detail::Construct(::Runtime::GenericDefinitionOf<Template>(), {&::Runtime::TypeOf<T>()});    \
    }

namespace IocCore {
BRINDLE_IOC_COLLECTION_FORM(IEnumerable, "IEnumerable`1")
BRINDLE_IOC_COLLECTION_FORM(IReadOnlyCollection, "IReadOnlyCollection`1")
BRINDLE_IOC_COLLECTION_FORM(IReadOnlyList, "IReadOnlyList`1")
} // namespace IocCore

#undef BRINDLE_IOC_COLLECTION_FORM

// The array type implements the forms above, so it comes after them.
#include "runtime/ioc/ServiceArray.h"
