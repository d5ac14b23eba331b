#pragma once
// How an implementation type tells the container its public constructors, since C++ has no reflection.
//
// A class lists the parameter types of each public constructor that the container may call, in the class:
//
//     class Widget : public IWidget {
//     public:
//         using InjectionConstructors = IocCore::Constructors<IocCore::Constructor<IA, IB>, IocCore::Constructor<IA>>;
//         Widget(std::shared_ptr<IA> a, std::shared_ptr<IB> b);
//         explicit Widget(std::shared_ptr<IA> a);
//     };
//
// (or, for a class that cannot be changed, by specialising InjectionConstructorsOf<Widget>). Each listed
// constructor must exist: the list is checked at compile time. A parameter type that is polymorphic (a service
// interface or class, IServiceProvider, a collection form) is passed as std::shared_ptr of it; any other
// parameter type (numbers, enums, strings, plain records) is a plain value and is passed its zero value.
// A class without a list has one public parameterless constructor when it is default-constructible and not
// abstract, and none otherwise.
//
// ConstructorInfo is one listed constructor as the container sees it; ConstructorTable (ConstructorTable.h)
// keeps the lists by type identity.
//
// Thread safety: ConstructorInfo is immutable.

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace IocCore {

// The parameter types of one public constructor.
template <class... Parameters> struct Constructor {};
// The public constructors of a class, in declaration order.
template <class... Signatures> struct Constructors {};

namespace Detail {
template <class T> struct DefaultConstructors {
    using type = std::conditional_t<std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                                    Constructors<Constructor<>>, Constructors<>>;
};
template <class T>
requires requires {
    typename T::InjectionConstructors;
}
struct DefaultConstructors<T> {
    using type = typename T::InjectionConstructors;
};
} // namespace Detail

// The constructor list of T; specialise it for a class whose body cannot carry InjectionConstructors.
template <class T> struct InjectionConstructorsOf { using type = typename Detail::DefaultConstructors<T>::type; };

// How a parameter type is passed.
template <class P> struct ParameterTraits {
    static constexpr bool IsService = std::is_polymorphic_v<P>;
    using Argument = std::conditional_t<IsService, std::shared_ptr<P>, P>;

    static bool Accepts([[maybe_unused]] const Runtime::Object& service) {
        if constexpr (IsService) {
            return dynamic_cast<const P*>(&service) != nullptr;
        } else {
            return false;
        }
    }
    // The argument for a resolved service (checked by Accepts, or none).
    static Argument Convert([[maybe_unused]] const std::shared_ptr<Runtime::Object>& service) {
        if constexpr (IsService) {
            return std::dynamic_pointer_cast<P>(service);
        } else {
            return P{};
        }
    }
};

struct ParameterInfo {
    const Runtime::TypeInfo* Type = nullptr;
    // The parameter takes a service object; otherwise it is a plain value and always gets its zero value.
    bool IsService = false;
    // Whether a resolved service object can be passed to the parameter.
    bool (*Accepts)(const Runtime::Object& service) = nullptr;
};

class ConstructorInfo {
public:
    using Invoker = std::shared_ptr<Runtime::Object> (*)(const std::vector<std::shared_ptr<Runtime::Object>>&);

    ConstructorInfo(const Runtime::TypeInfo& declaringType, std::vector<ParameterInfo> parameters, Invoker invoker)
        : declaringType_(&declaringType), parameters_(std::move(parameters)), invoker_(invoker) {}

    const Runtime::TypeInfo& DeclaringType() const noexcept { return *declaringType_; }
    const std::vector<ParameterInfo>& Parameters() const noexcept { return parameters_; }

    // Calls the constructor. `arguments` has one entry per parameter; a service parameter's entry is none or an
    // object its Accepts took, a value parameter's entry is ignored.
    std::shared_ptr<Runtime::Object> Invoke(const std::vector<std::shared_ptr<Runtime::Object>>& arguments) const {
        return invoker_(arguments);
    }

    // The signature as the ambiguity message prints it: the class's short name and the parameters' display
    // names, "Widget(IocTests.IA, IocTests.IB)".
    std::string ToString() const;

    // The constructors of T as listed by InjectionConstructorsOf<T>.
    template <class T> static std::vector<ConstructorInfo> ListOf() {
        return ListOf<T>(static_cast<typename InjectionConstructorsOf<T>::type*>(nullptr));
    }

private:
    template <class T, class... C> static std::vector<ConstructorInfo> ListOf(Constructors<C...>*) {
        return {Make<T>(static_cast<C*>(nullptr))...};
    }

    template <class T, class... P> static ConstructorInfo Make(Constructor<P...>*) {
        static_assert(std::is_base_of_v<Runtime::Object, T>, "an implementation type must derive from Runtime::Object");
        static_assert(std::is_constructible_v<T, typename ParameterTraits<P>::Argument...>,
                      "a listed constructor does not exist or is not public");
        return ConstructorInfo(
            Runtime::TypeOf<T>(),
            {ParameterInfo{&Runtime::TypeOf<P>(), ParameterTraits<P>::IsService, &ParameterTraits<P>::Accepts}...},
            &Invoke<T, P...>);
    }

    template <class T, class... P>
    static std::shared_ptr<Runtime::Object> Invoke(const std::vector<std::shared_ptr<Runtime::Object>>& arguments) {
        return InvokeWith<T, P...>(arguments, std::index_sequence_for<P...>{});
    }
    template <class T, class... P, std::size_t... I>
    static std::shared_ptr<Runtime::Object>
    InvokeWith([[maybe_unused]] const std::vector<std::shared_ptr<Runtime::Object>>& arguments,
               std::index_sequence<I...>) {
        return std::make_shared<T>(ParameterTraits<P>::Convert(arguments[I])...);
    }

    const Runtime::TypeInfo* declaringType_;
    std::vector<ParameterInfo> parameters_;
    Invoker invoker_;
};

} // namespace IocCore
