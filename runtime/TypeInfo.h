#pragma once
// Type identities: one unique Runtime::TypeInfo per type that the system names in its messages.
//
// A TypeInfo carries what the system's messages and lookups need to know of a type: namespace, plain name (generic
// types keep the grave accent and arity, "Map`2"), declaring type of a nested type, generic definition, arguments and
// parameters, array rank and element, the built-in keyword types, the value-type, interface, abstract and enum flags,
// the base type and the implemented interfaces. Display names are built from this data elsewhere; this header only
// holds it.
//
// Main entry points:
//   TypeOf<T>()                   the unique TypeInfo of the C++ type T (built on first use);
//   GenericDefinitionOf<Box>()    the open generic definition registered for the class template Box;
//   BRINDLE_TYPE ...              the registration macros, one next to each type (see "Registering a type").
//
// Identity is the address: two TypeInfo references denote the same type exactly when they are the same object, so
// `const TypeInfo*` works as a map key and std::hash<TypeInfo> hashes the address. Nothing is ever destroyed.
//
// Thread safety: every function here may be called from any thread. TypeInfo objects are immutable once published;
// the first TypeOf<T>() of a type builds it under one process-wide lock and later calls read it without locking.
//
// [SECTION] Registering a type
//
//   BRINDLE_TYPE(Type, "Name.Space", "Name", options...)
//       at namespace scope, in the same namespace as Type (the registration is found by argument-dependent lookup;
//       the macro checks this at compile time).
//   BRINDLE_NESTED_TYPE(Outer::Inner, Outer, "Inner", options...)
//       a type nested in a non-generic type; the namespace is the declaring type's. Same placement rule, in the
//       namespace of Outer.
//   BRINDLE_GENERIC_TYPE(Box, "Name.Space", "Box`1", Parameters("T"), options...)
//       a class template (type parameters only) as a generic definition: TypeOf<Box<int>>() is then the constructed
//       type and GenericDefinitionOf<Box>() the open one. The arity after the grave accent must match the names.
//   BRINDLE_NESTED_GENERIC_TYPE(Outer::Inner, Outer, "Inner`1", Parameters("T"), options...)
//       a class template nested in a non-generic type.
//   BRINDLE_NESTED_IN_GENERIC(Inner, Outer, "Inner`1", Parameters("U"), options...)
//       inside the body of a class (template or not) nested in a generic type: the class template Outer, or a
//       class registered this way itself, at any depth. GenericArguments() lists the arguments of every enclosing
//       generic type first, outermost first, then the class's own: a nested type is generic over all of them, and
//       display names read each declaring type's share off the front. The definition is reached through
//       TypeOf<Outer<int>::Inner<char>>().GenericTypeDefinition().
//
// Options (written unqualified inside the macros):
//   Bases<B...>      the listed bases, checked to be C++ bases. At most one of them may be a class (not an
//                    interface); it becomes BaseType(), the others are interfaces. A class with no listed class base
//                    has Object as its base: Object is the root of every class.
//   Interface        the type is an interface (and so abstract, with no base type).
//   Abstract         the type is abstract even though C++ can instantiate it (std::is_abstract is also honoured).
//   ValueType        the type is a value type (a struct: copied, never shared). Enums are value types on their own.
//   Parameters(...)  generic parameter names, for the generic forms.
// A generic definition's options apply to all its constructions, so its bases cannot depend on its arguments.
//
// Register a type before anything that names it in its own registration (a declaring type before its nested types,
// a base before the types that list it), so that every use sees the registration.
//
// A type nobody registered still has a TypeInfo: its name is the demangled C++ name, its namespace is empty, its
// flags come from the C++ type traits and it has no base type. Registrations must live in the type's own header so
// that every translation unit sees the same one.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Runtime {

class Object;
class TypeInfo;

// The decimal number type, as a name only. It has no arithmetic because nothing in the system computes
// with decimals; it exists so that the type has an identity and can be named.
struct Decimal {};

// Tags through which registrations are found by argument-dependent lookup.
template <class T> struct TypeTag {};
template <template <class...> class G> struct TemplateTag {};

template <class T> const TypeInfo& TypeOf();
template <template <class...> class G> const TypeInfo& GenericDefinitionOf();

namespace Detail {
class TypeBuilder;
class TypeRegistry;
} // namespace Detail

class TypeInfo {
public:
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;
    TypeInfo(TypeInfo&&) = delete;
    TypeInfo& operator=(TypeInfo&&) = delete;
    ~TypeInfo() = default;

    // The namespace ("" for none). A nested type has its outermost declaring type's namespace, an array its
    // element's, a generic parameter its definition's.
    const std::string& Namespace() const noexcept;
    // The plain name: "GrindingController", "Map`2", "TKey" for a parameter, "Int32[]" or "Int32[,]" for arrays.
    const std::string& Name() const noexcept;
    // Namespace, ".", then the name; nested types join their declaring type's full name with "+"; arrays append
    // their brackets. Generic arguments are not part of it (display names print them).
    std::string FullName() const;

    // The type this one is declared in, or nullptr. For a type nested in a generic type it is the declaring type's
    // open definition: one declaring type for every construction, whose arguments are in GenericArguments().
    const TypeInfo* DeclaringType() const noexcept;
    bool IsNested() const noexcept { return DeclaringType() != nullptr; }

    // A constructed generic type or an open generic definition.
    bool IsGenericType() const noexcept;
    bool IsGenericTypeDefinition() const noexcept;
    bool IsConstructedGenericType() const noexcept;
    // The open definition of a generic type (a definition is its own). Throws InvalidOperationError otherwise.
    const TypeInfo& GenericTypeDefinition() const;
    // The arguments of a constructed type, the parameters of a definition, empty otherwise. A type nested in a
    // generic type lists those of the types around it first, outermost first, then its own.
    const std::vector<const TypeInfo*>& GenericArguments() const noexcept;
    // The unique constructed type of this definition over the given arguments. Throws InvalidOperationError when
    // this is no definition, ArgumentNullError("typeArguments") for a null argument and ArgumentError when the count
    // does not match.
    const TypeInfo& MakeGenericType(const std::vector<const TypeInfo*>& typeArguments) const;

    bool IsGenericParameter() const noexcept;
    // The parameter's index in its definition's list. Throws InvalidOperationError for other types.
    int GenericParameterPosition() const;

    bool IsArray() const noexcept;
    // 1 for a vector ("[]"), N for an N-dimensional array; 0 for types that are no arrays.
    int ArrayRank() const noexcept;
    const TypeInfo* ElementType() const noexcept;
    // The unique array type of this element type with the given rank (1..32, else ArgumentOutOfRangeError "rank").
    const TypeInfo& MakeArrayType(int rank = 1) const;

    // One of the sixteen types with a keyword of their own ("int", "string", ...).
    bool IsBuiltIn() const noexcept { return !keyword_.empty(); }
    // The keyword of a built-in type, empty for other types.
    std::string_view Keyword() const noexcept { return keyword_; }
    // The sixteen built-in types in keyword order: void, bool, byte, char, decimal, double, float, int, long, object,
    // sbyte, short, string, uint, ulong, ushort.
    static const std::vector<const TypeInfo*>& BuiltInTypes();

    bool IsValueType() const noexcept;
    bool IsInterface() const noexcept;
    bool IsAbstract() const noexcept;
    bool IsEnum() const noexcept;

    // The base class, or nullptr for interfaces, value types, the root object type and unregistered types.
    const TypeInfo* BaseType() const noexcept;
    // Every interface the type implements, directly or through its bases and other interfaces, each once.
    const std::vector<const TypeInfo*>& Interfaces() const noexcept;
    // Whether a value of type `other` can be used where this type is expected: the same type, the root object type,
    // a base class of `other`, or an interface `other` implements.
    bool IsAssignableFrom(const TypeInfo& other) const noexcept;

    // The C++ type behind this identity. Open definitions, generic parameters and arrays of rank above 1 have none;
    // a constructed generic type or a vector made at run time gets it once C++ code has named it through TypeOf.
    std::optional<std::type_index> CppType() const noexcept;

    bool operator==(const TypeInfo& other) const noexcept { return this == &other; }

private:
    friend class Detail::TypeBuilder;
    friend class Detail::TypeRegistry;

    enum class Kind : std::uint8_t { Plain, GenericDefinition, ConstructedGeneric, GenericParameter, Array };

    TypeInfo() = default;
    const TypeInfo& Definition() const noexcept { return *definition_; }

    Kind kind_ = Kind::Plain;
    std::string namespace_;
    std::string name_;
    const TypeInfo* declaring_ = nullptr;
    // Generic definition (its own for a definition; the owning definition for a parameter).
    const TypeInfo* definition_ = nullptr;
    std::vector<const TypeInfo*> arguments_;
    int position_ = -1;
    const TypeInfo* element_ = nullptr;
    int rank_ = 0;
    std::string_view keyword_;
    bool valueType_ = false;
    bool interface_ = false;
    bool abstract_ = false;
    bool enum_ = false;
    const TypeInfo* base_ = nullptr;
    std::vector<const TypeInfo*> interfaces_;
    // Set once, possibly after publication (see CppType), hence atomic. type_info objects live forever.
    std::atomic<const std::type_info*> cppType_{nullptr};
    // An array's name is made from its element's on first use: the element may still be under construction when
    // the array type is interned.
    mutable std::once_flag arrayNameOnce_;
    mutable std::string arrayName_;
};

// [SECTION] Registration options

namespace TypeOptions {

template <class... B> struct BasesOption {
    template <class Self> static constexpr void Check() {
        if constexpr (!std::is_void_v<Self>) {
            static_assert((std::is_base_of_v<B, Self> && ...), "Bases<...> lists a type that is not a base");
        }
    }
    void Apply(Detail::TypeBuilder& builder) const;
};
template <class... B> inline constexpr BasesOption<B...> Bases{};

struct FlagOption {
    enum class Flag : std::uint8_t { Interface, Abstract, ValueType };
    Flag flag;
    template <class Self> static constexpr void Check() {}
    void Apply(Detail::TypeBuilder& builder) const;
};
inline constexpr FlagOption Interface{FlagOption::Flag::Interface};
inline constexpr FlagOption Abstract{FlagOption::Flag::Abstract};
inline constexpr FlagOption ValueType{FlagOption::Flag::ValueType};

struct ParametersOption {
    std::vector<std::string> names;
    template <class Self> static constexpr void Check() {}
    void Apply(Detail::TypeBuilder& builder) const;
};
template <class... Names> ParametersOption Parameters(const Names&... names) {
    return ParametersOption{std::vector<std::string>{std::string(names)...}};
}

} // namespace TypeOptions

// [SECTION] Building (used by the macros and TypeOf; not for direct use)

namespace Detail {

// Collects a registration's description and writes it into the TypeInfo being built.
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : type_(type) {}
    void SetName(std::string ns, std::string name);
    void SetDeclaringType(const TypeInfo& declaring);
    void AddBase(const TypeInfo& base) { bases_.push_back(&base); }
    void SetInterface() { type_.interface_ = true; }
    void SetAbstract() { type_.abstract_ = true; }
    void SetValueType() { type_.valueType_ = true; }
    void SetParameterNames(std::vector<std::string> names) { parameterNames_ = std::move(names); }
    void SetBuiltIn(std::string_view keyword, bool valueType);
    // A type nobody registered: it is named by its demangled C++ name and gets no base type.
    void SetUnregistered(std::string cppName);
    // Applies the C++ traits of the registered type (ignored for built-ins, whose flags are fixed).
    void SetCppTraits(const std::type_info& cppType, bool isAbstract, bool isEnum, bool isArithmetic);
    // Validates the description and derives base type and interfaces. `definition` makes the type a generic
    // definition with the collected parameter names (after the declaring definition's, when nested in one).
    void Finish(bool definition);

private:
    TypeInfo& type_;
    std::vector<const TypeInfo*> bases_;
    std::vector<std::string> parameterNames_;
    bool builtIn_ = false;
    bool unregistered_ = false;
};

template <class Self, class... Options> void ApplyOptions(TypeBuilder& builder, const Options&... options) {
    (Options::template Check<Self>(), ...);
    (options.Apply(builder), ...);
}
template <class Self, class... Options> constexpr void CheckOptions(const Options&...) {
    (Options::template Check<Self>(), ...);
}

// One per C++ type (a static inside TypeOf). `ready` is published once the type and everything built with it is
// complete; `pending` is only touched under the registry lock.
struct TypeSlot {
    std::atomic<const TypeInfo*> ready{nullptr};
    TypeInfo* pending = nullptr;
};
using IdentifyFunction = TypeInfo* (*)();
using FillFunction = void (*)(TypeInfo&);
// Builds the slot's type under the registry lock: `identify` gives the object (new, or interned for generic and
// array types), `fill` completes it. A type reached again while its own build is running (a class deriving from a
// generic base over itself) yields the object being built; all types of one build are published together.
const TypeInfo& Complete(TypeSlot& slot, IdentifyFunction identify, FillFunction fill);

TypeInfo* NewType();
// Interned constructed generic types, arrays and nested definitions (arguments may still be under construction).
TypeInfo* Construct(const TypeInfo& definition, const std::vector<const TypeInfo*>& arguments);
TypeInfo* ArrayOf(const TypeInfo& element, int rank);
TypeInfo* NestedDefinition(const TypeInfo& declaringDefinition, const std::string& name,
                           const std::function<void(TypeBuilder&)>& describe);
void AttachCppType(TypeInfo& type, const std::type_info& cppType);
std::string Demangle(const char* mangled);

template <class T> struct TemplateArguments {
    static std::vector<const TypeInfo*> Get() { return {}; }
};
template <template <class...> class G, class... A> struct TemplateArguments<G<A...>> {
    static std::vector<const TypeInfo*> Get() { return {&TypeOf<A>()...}; }
};

template <class T> inline constexpr bool HasDescription = requires(TypeBuilder& builder) {
    BrindleDescribeType(TypeTag<T>{}, builder);
};
template <class T> inline constexpr bool HasConstruction = requires {
    BrindleConstructType(TypeTag<T>{});
};
template <template <class...> class G> inline constexpr bool HasGenericDefinition = requires(TypeBuilder& builder) {
    BrindleDescribeGeneric(TemplateTag<G>{}, builder);
};

template <class T> TypeInfo* Identify() {
    if constexpr (HasConstruction<T>) {
        return BrindleConstructType(TypeTag<T>{});
    } else {
        return NewType();
    }
}

template <class T> void Fill(TypeInfo& type) {
    if constexpr (HasConstruction<T>) {
        AttachCppType(type, typeid(T));
    } else {
        TypeBuilder builder(type);
        if constexpr (HasDescription<T>) {
            BrindleDescribeType(TypeTag<T>{}, builder);
        } else {
            builder.SetUnregistered(Demangle(typeid(T).name()));
        }
        builder.SetCppTraits(typeid(T), std::is_abstract_v<T>, std::is_enum_v<T>, std::is_arithmetic_v<T>);
        builder.Finish(false);
    }
}

template <template <class...> class G> void FillDefinition(TypeInfo& type) {
    TypeBuilder builder(type);
    BrindleDescribeGeneric(TemplateTag<G>{}, builder);
    builder.Finish(true);
}

// The constructed type of a class nested in the generic type Declaring (Self may itself be a template).
// Declaring is a class template's construction or itself nested in one, at any depth: its GenericArguments()
// already hold the arguments of every type around it, outermost first, so they are taken whole (its own
// template arguments alone would miss those of the types around it).
template <class Self, class Declaring, class... Options>
TypeInfo* ConstructNestedInGeneric(const char* name, const Options&... options) {
    CheckOptions<Self>(options...);
    const TypeInfo& declaring = TypeOf<Declaring>();
    const TypeInfo& definition = *NestedDefinition(declaring.GenericTypeDefinition(), name,
                                                   [&](TypeBuilder& builder) { (options.Apply(builder), ...); });
    std::vector<const TypeInfo*> arguments = declaring.GenericArguments();
    for (const TypeInfo* own : TemplateArguments<Self>::Get()) {
        arguments.push_back(own);
    }
    return Construct(definition, arguments);
}

} // namespace Detail

// [SECTION] TypeOf

template <class T> const TypeInfo& TypeOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (!std::is_same_v<T, U>) {
        return TypeOf<U>();
    } else {
        static constinit Detail::TypeSlot slot;
        if (const TypeInfo* ready = slot.ready.load(std::memory_order_acquire)) {
            return *ready;
        }
        return Detail::Complete(slot, &Detail::Identify<U>, &Detail::Fill<U>);
    }
}

template <template <class...> class G> const TypeInfo& GenericDefinitionOf() {
    static_assert(Detail::HasGenericDefinition<G>, "the template is not registered with BRINDLE_GENERIC_TYPE");
    static constinit Detail::TypeSlot slot;
    if (const TypeInfo* ready = slot.ready.load(std::memory_order_acquire)) {
        return *ready;
    }
    return Detail::Complete(slot, &Detail::NewType, &Detail::FillDefinition<G>);
}

// [SECTION] Built-in types and the mappings of standard C++ types

void BrindleDescribeType(TypeTag<void>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<bool>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<std::uint8_t>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<char16_t>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<Decimal>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<double>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<float>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<std::int32_t>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<std::int64_t>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<Object>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<std::int8_t>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<std::int16_t>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<std::string>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<std::uint32_t>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<std::uint64_t>, Detail::TypeBuilder& builder);
void BrindleDescribeType(TypeTag<std::uint16_t>, Detail::TypeBuilder& builder);

// std::vector<T> is the array type T[] (rank 1).
template <class T, class Allocator> TypeInfo* BrindleConstructType(TypeTag<std::vector<T, Allocator>>) {
    return Detail::ArrayOf(TypeOf<T>(), 1);
}

namespace TypeOptions {
template <class... B> void BasesOption<B...>::Apply(Detail::TypeBuilder& builder) const {
    (builder.AddBase(TypeOf<B>()), ...);
}
} // namespace TypeOptions

} // namespace Runtime

template <> struct std::hash<Runtime::TypeInfo> {
    std::size_t operator()(const Runtime::TypeInfo& type) const noexcept {
        return std::hash<const Runtime::TypeInfo*>{}(&type);
    }
};

// [SECTION] Registration macros (see the top of this file)

#define BRINDLE_TYPE(Type, Namespace, Name, ...)                                                                       \
    inline void BrindleDescribeType(::Runtime::TypeTag<Type>, ::Runtime::Detail::TypeBuilder& brindleBuilder) {        \
        using namespace ::Runtime::TypeOptions;                                                                        \
        brindleBuilder.SetName(Namespace, Name);                                                                       \
        ::Runtime::Detail::ApplyOptions<Type>(brindleBuilder __VA_OPT__(, ) __VA_ARGS__);                              \
    }                                                                                                                  \
    static_assert(::Runtime::Detail::HasDescription<Type>, "BRINDLE_TYPE must be placed in the namespace of the type")

#define BRINDLE_NESTED_TYPE(Type, Declaring, Name, ...)                                                                \
    inline void BrindleDescribeType(::Runtime::TypeTag<Type>, ::Runtime::Detail::TypeBuilder& brindleBuilder) {        \
        using namespace ::Runtime::TypeOptions;                                                                        \
        brindleBuilder.SetDeclaringType(::Runtime::TypeOf<Declaring>());                                               \
        brindleBuilder.SetName({}, Name);                                                                              \
        ::Runtime::Detail::ApplyOptions<Type>(brindleBuilder __VA_OPT__(, ) __VA_ARGS__);                              \
    }                                                                                                                  \
    static_assert(::Runtime::Detail::HasDescription<Type>,                                                             \
                  "BRINDLE_NESTED_TYPE must be placed in the namespace of the declaring type")

// The generic definition of a class template (`describe` names it) and the types constructed from it.
#define BRINDLE_DETAIL_GENERIC_TYPE(Template, describe, ...)                                                           \
    inline void BrindleDescribeGeneric(::Runtime::TemplateTag<Template>,                                               \
                                       ::Runtime::Detail::TypeBuilder& brindleBuilder) {                               \
        using namespace ::Runtime::TypeOptions;                                                                        \
        describe;                                                                                                      \
        ::Runtime::Detail::ApplyOptions<void>(brindleBuilder, __VA_ARGS__);                                            \
    }                                                                                                                  \
    template <class... BrindleArguments>                                                                               \
    ::Runtime::TypeInfo* BrindleConstructType(::Runtime::TypeTag<Template<BrindleArguments...>>) {                     \
        using namespace ::Runtime::TypeOptions;                                                                        \
        ::Runtime::Detail::CheckOptions<Template<BrindleArguments...>>(__VA_ARGS__);                                   \
        return ::Runtime::Detail::Construct(::Runtime::GenericDefinitionOf<Template>(),                                \
                                            {&::Runtime::TypeOf<BrindleArguments>()...});                              \
    }

#define BRINDLE_GENERIC_TYPE(Template, Namespace, Name, ...)                                                           \
    BRINDLE_DETAIL_GENERIC_TYPE(Template, brindleBuilder.SetName(Namespace, Name), __VA_ARGS__)                        \
    static_assert(::Runtime::Detail::HasGenericDefinition<Template>,                                                   \
                  "BRINDLE_GENERIC_TYPE must be placed in the namespace of the template")

#define BRINDLE_NESTED_GENERIC_TYPE(Template, Declaring, Name, ...)                                                    \
    BRINDLE_DETAIL_GENERIC_TYPE(Template, brindleBuilder.SetDeclaringType(::Runtime::TypeOf<Declaring>());             \
                                brindleBuilder.SetName({}, Name), __VA_ARGS__)                                         \
    static_assert(::Runtime::Detail::HasGenericDefinition<Template>,                                                   \
                  "BRINDLE_NESTED_GENERIC_TYPE must be placed in the namespace of the declaring type")

// Inside the class body; `Self` is the class's own (injected) name, `Declaring` the enclosing class template's.
#define BRINDLE_NESTED_IN_GENERIC(Self, Declaring, Name, ...)                                                          \
    friend ::Runtime::TypeInfo* BrindleConstructType(::Runtime::TypeTag<Self>) {                                       \
        using namespace ::Runtime::TypeOptions;                                                                        \
        return ::Runtime::Detail::ConstructNestedInGeneric<Self, Declaring>(Name __VA_OPT__(, ) __VA_ARGS__);          \
    }
