/*
 * Creates, interns and answers questions about type identities. The first use of a C++ type
 * arrives in Complete, which runs the caller's identify and fill steps under one lock and
 * publishes results only when the outermost build has ended. A TypeBuilder collects names, flags
 * and bases during fill, and its Finish must run last, since it validates them and derives the
 * base type, interfaces and generic parameters. Constructed generic types carry little more than
 * their definition and arguments, so many accessors forward to the definition. The registry keeps
 * each TypeInfo alive, which is what lets addresses serve as identities.
 */
#include "runtime/TypeInfo.h"

#include "runtime/Errors.h"
#include "runtime/Object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

namespace Runtime {

namespace Detail {

// Owns every TypeInfo and interns the types that can be reached by more than one path (constructed generic types,
// arrays, definitions nested in generic types). One recursive lock guards building: a build may reach other types
// (bases, arguments, declaring types) whose own builds run inside it on the same thread.
class TypeRegistry {
public:
    static TypeRegistry& Instance() {
        // Never destroyed: references to types may be used by other static objects until the very end.
        static auto* registry = new TypeRegistry();
        return *registry;
    }

    // Takes no lock: the field is atomic, so a type that other threads already read can still
    // receive its C++ type.
    static void AttachCppType(TypeInfo& type, const std::type_info& cppType) {
        // The exchange succeeds only while the field is still null. On failure it writes the
        // current value into this local, which is then ignored.
        const std::type_info* expected = nullptr;
        // The first C++ type wins: std::vector<T> with different allocators all stand for T[].
        type.cppType_.compare_exchange_strong(expected, &cppType, std::memory_order_acq_rel);
    }

    // Locks again even when called from Construct or a running build, which the recursive mutex
    // allows. The object is heap-allocated, so its address stays the same when the vector grows.
    TypeInfo* NewType() {
        std::lock_guard lock(mutex_);
        owned_.push_back(std::unique_ptr<TypeInfo>(new TypeInfo()));
        return owned_.back().get();
    }

    // Looks the type up by the addresses of the definition and of the arguments in order, so Map
    // over (int, string) and Map over (string, int) are two entries. Arguments are compared by
    // address and never read, so one that is still being built can be used.
    TypeInfo* Construct(const TypeInfo& definition, const std::vector<const TypeInfo*>& arguments) {
        std::lock_guard lock(mutex_);
        auto key = std::make_pair(&definition, arguments);
        auto found = constructed_.find(key);
        if (found != constructed_.end()) {
            return found->second;
        }
        TypeInfo* type = NewType();
        // Name, flags, base and interfaces are not copied here; the accessors read them through
        // definition_. A new per-definition property needs the same forwarding.
        type->kind_ = TypeInfo::Kind::ConstructedGeneric;
        type->definition_ = &definition;
        type->arguments_ = arguments;
        constructed_.emplace(std::move(key), type);
        return type;
    }

    // The rank is part of the key, so the one- and two-dimensional arrays of one element are
    // different types.
    TypeInfo* ArrayOf(const TypeInfo& element, int rank) {
        std::lock_guard lock(mutex_);
        auto key = std::make_pair(&element, rank);
        auto found = arrays_.find(key);
        if (found != arrays_.end()) {
            return found->second;
        }
        TypeInfo* type = NewType();
        type->kind_ = TypeInfo::Kind::Array;
        type->element_ = &element;
        type->rank_ = rank;
        arrays_.emplace(key, type);
        return type;
    }

    // Runs describe only for the first request of a name within a declaring definition; later
    // calls return the stored type and ignore their callback. The callback runs with the lock held
    // and may reach other types through TypeOf, for example to list bases.
    TypeInfo* NestedDefinition(const TypeInfo& declaringDefinition, const std::string& name,
                               const std::function<void(TypeBuilder&)>& describe) {
        std::lock_guard lock(mutex_);
        auto key = std::make_pair(&declaringDefinition, name);
        auto found = nestedDefinitions_.find(key);
        if (found != nestedDefinitions_.end()) {
            return found->second;
        }
        TypeInfo* type = NewType();
        TypeBuilder builder(*type);
        builder.SetDeclaringType(declaringDefinition);
        // The namespace is left empty because Finish copies it from the declaring type.
        builder.SetName({}, name);
        describe(builder);
        builder.Finish(true);
        // Stored only after Finish has accepted the description, so one that throws leaves no
        // entry behind.
        nestedDefinitions_.emplace(std::move(key), type);
        return type;
    }

    // Runs one build, possibly inside another. For a class Node deriving from Box<Node>, Node is
    // pending at depth 1, its fill reaches Box<Node> at depth 2, and identifying that asks for
    // Node again and gets the pending object. Both slots are published when depth returns to 0.
    const TypeInfo& Complete(TypeSlot& slot, IdentifyFunction identify, FillFunction fill) {
        std::lock_guard lock(mutex_);
        // Checked again under the lock, because another thread may have finished the type after
        // the caller's lock-free check. Relaxed order is enough here: the mutex already orders
        // this read after that thread's writes.
        if (const TypeInfo* ready = slot.ready.load(std::memory_order_relaxed)) {
            return *ready;
        }
        if (slot.pending != nullptr) {
            // Reached again from inside its own build: only its identity is needed there.
            return *slot.pending;
        }
        // Raised before identify, since identifying a constructed type can itself start builds of
        // its definition and arguments, and those must not publish on their own.
        ++depth_;
        TypeInfo* type = nullptr;
        try {
            type = identify();
            // Must be set before fill runs; otherwise a type that names itself through a base
            // would start a second build of itself without end.
            slot.pending = type;
            pendingSlots_.push_back(&slot);
            fill(*type);
        } catch (...) {
            // A registration that cannot be built is a programming error; forget the whole build so that no
            // half-made type is ever published, and let the error reach the caller.
            if (--depth_ == 0) {
                // The list also holds inner builds that succeeded. They are reset too, since they
                // may point to the type that failed, and the next request for one runs its
                // identify and fill again.
                for (TypeSlot* pending : pendingSlots_) {
                    pending->pending = nullptr;
                }
                pendingSlots_.clear();
            }
            throw;
        }
        if (--depth_ == 0) {
            // The release store pairs with the acquire load in TypeOf, so a thread that sees the
            // pointer also sees the finished fields. Waiting for depth 0 keeps readers from
            // following a base or argument into a type that is still being filled.
            for (TypeSlot* pending : pendingSlots_) {
                pending->ready.store(pending->pending, std::memory_order_release);
                pending->pending = nullptr;
            }
            pendingSlots_.clear();
        }
        // In an inner build this reference is handed out before publication, but only to the
        // building thread, which still holds the lock.
        return *type;
    }

private:
    TypeRegistry() = default;

    std::recursive_mutex mutex_;
    // Nothing is removed from here, not even the objects of a failed build.
    std::vector<std::unique_ptr<TypeInfo>> owned_;
    std::map<std::pair<const TypeInfo*, std::vector<const TypeInfo*>>, TypeInfo*> constructed_;
    std::map<std::pair<const TypeInfo*, int>, TypeInfo*> arrays_;
    std::map<std::pair<const TypeInfo*, std::string>, TypeInfo*> nestedDefinitions_;
    // Number of builds now nested on the thread that holds mutex_; guarded by that mutex.
    int depth_ = 0;
    // Slots of the current outermost build, inner ones included. The raw pointers stay valid
    // because the slots are static variables inside TypeOf and GenericDefinitionOf.
    std::vector<TypeSlot*> pendingSlots_;
};

const TypeInfo& Complete(TypeSlot& slot, IdentifyFunction identify, FillFunction fill) {
    return TypeRegistry::Instance().Complete(slot, identify, fill);
}

// Also serves as the identify step for plain types and open definitions, which need no interning
// because each has a single slot.
TypeInfo* NewType() {
    return TypeRegistry::Instance().NewType();
}

// Checks the request before it reaches the registry, so a mismatched argument list never becomes
// an interned type. MakeGenericType relies on these checks for its errors.
TypeInfo* Construct(const TypeInfo& definition, const std::vector<const TypeInfo*>& arguments) {
    if (!definition.IsGenericTypeDefinition()) {
        throw InvalidOperationError(definition.FullName() + " is not a generic type definition.");
    }
    // The count includes the parameters of enclosing generic types: an "Inner`1" inside an
    // "Outer`1" takes two arguments.
    if (arguments.size() != definition.GenericArguments().size()) {
        throw ArgumentError("The number of generic arguments provided doesn't equal the arity of the generic type "
                            "definition.",
                            "typeArguments");
    }
    return TypeRegistry::Instance().Construct(definition, arguments);
}

// The rank is not checked here and must be at least 1, because the name is built with rank - 1
// commas. MakeArrayType enforces the range, and the std::vector mapping passes 1.
TypeInfo* ArrayOf(const TypeInfo& element, int rank) {
    return TypeRegistry::Instance().ArrayOf(element, rank);
}

TypeInfo* NestedDefinition(const TypeInfo& declaringDefinition, const std::string& name,
                           const std::function<void(TypeBuilder&)>& describe) {
    return TypeRegistry::Instance().NestedDefinition(declaringDefinition, name, describe);
}

void AttachCppType(TypeInfo& type, const std::type_info& cppType) {
    TypeRegistry::AttachCppType(type, cppType);
}

// The demangler returns a malloc'ed buffer, hence std::free as the deleter. If demangling fails,
// the mangled name itself is returned.
std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// [SECTION] TypeBuilder

void TypeBuilder::SetName(std::string ns, std::string name) {
    type_.namespace_ = std::move(ns);
    type_.name_ = std::move(name);
}

void TypeBuilder::SetDeclaringType(const TypeInfo& declaring) {
    type_.declaring_ = &declaring;
}

// The keyword is kept as a view, so it must point to text that lives as long as the type, such as
// a string literal. Must come before SetCppTraits, which leaves the flags alone once builtIn_ is
// set.
void TypeBuilder::SetBuiltIn(std::string_view keyword, bool valueType) {
    builtIn_ = true;
    type_.keyword_ = keyword;
    type_.valueType_ = valueType;
}

// The flag makes Finish leave the base type null instead of defaulting to Object.
void TypeBuilder::SetUnregistered(std::string cppName) {
    unregistered_ = true;
    type_.name_ = std::move(cppName);
}

// Runs after the description, so it can only add flags: an Abstract option survives even when C++
// can instantiate the class. The arithmetic case covers types without a registration, such as
// plain char, which is distinct from both 8-bit integer types.
void TypeBuilder::SetCppTraits(const std::type_info& cppType, bool isAbstract, bool isEnum, bool isArithmetic) {
    if (!builtIn_) {
        type_.abstract_ = type_.abstract_ || isAbstract;
        if (isEnum) {
            type_.enum_ = true;
            type_.valueType_ = true;
        }
        if (isArithmetic) {
            type_.valueType_ = true;
        }
    }
    AttachCppType(type_, cppType);
}

namespace {

// The arity a generic name declares after its grave accent ("Map`2" declares 2); 0 for a name without one.
std::optional<std::size_t> DeclaredArity(const std::string& name) {
    const auto accent = name.find('`');
    if (accent == std::string::npos) {
        return 0;
    }
    const std::string digits = name.substr(accent + 1);
    // "Map`", "Map`x" and "Map`1234" all give nullopt, which Finish rejects. The limit of three
    // digits also keeps std::stoul from overflowing.
    if (digits.empty() || digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(std::stoul(digits));
}

// Keeps first-seen order. Comparing pointers is enough because a type has one address.
void AddOnce(std::vector<const TypeInfo*>& list, const TypeInfo* type) {
    if (std::find(list.begin(), list.end(), type) == list.end()) {
        list.push_back(type);
    }
}

} // namespace

// Call once, after all setters. Bases and the declaring type must already carry their flags,
// interfaces and parameters, since these are read here.
void TypeBuilder::Finish(bool definition) {
    // Composed before the namespace is inherited, so messages about a nested type show its plain
    // name only.
    const std::string described = type_.namespace_.empty() ? type_.name_ : type_.namespace_ + "." + type_.name_;
    // Always throws, so the code after a failed check is not reached.
    auto fail = [&](const std::string& why) { throw InvalidOperationError("Type " + described + ": " + why); };

    // One step is enough at any depth, because the declaring type took its namespace from its own
    // declaring type in the same way.
    if (type_.declaring_ != nullptr) {
        type_.namespace_ = type_.declaring_->Namespace();
    }

    if (definition) {
        type_.kind_ = TypeInfo::Kind::GenericDefinition;
        type_.definition_ = &type_;
        const auto arity = DeclaredArity(type_.name_);
        // The accent counts only the type's own parameters. "Inner`1" with "U" passes even inside
        // "Outer`1", although its final list has two entries.
        if (!arity || *arity != parameterNames_.size()) {
            fail("the arity in the name does not match the " + std::to_string(parameterNames_.size()) +
                 " parameter names given");
        }
        std::vector<std::string> names;
        // Enclosing parameters come first, by name: T of the outer type and U of the inner give T
        // at position 0 and U at position 1. They become new parameter objects owned by this
        // definition, not the outer type's objects.
        if (type_.declaring_ != nullptr && type_.declaring_->IsGenericTypeDefinition()) {
            for (const TypeInfo* inherited : type_.declaring_->GenericArguments()) {
                names.push_back(inherited->Name());
            }
        }
        names.insert(names.end(), parameterNames_.begin(), parameterNames_.end());
        if (names.empty()) {
            fail("a generic definition needs at least one parameter name");
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            TypeInfo* parameter = NewType();
            parameter->kind_ = TypeInfo::Kind::GenericParameter;
            parameter->name_ = names[i];
            parameter->namespace_ = type_.namespace_;
            parameter->position_ = static_cast<int>(i);
            parameter->definition_ = &type_;
            parameter->declaring_ = &type_;
            type_.arguments_.push_back(parameter);
        }
    } else if (!parameterNames_.empty()) {
        fail("parameter names are only for generic definitions");
    }

    const TypeInfo* classBase = nullptr;
    std::vector<const TypeInfo*> declaredInterfaces;
    for (const TypeInfo* base : bases_) {
        if (base->IsInterface()) {
            declaredInterfaces.push_back(base);
        } else if (classBase != nullptr) {
            fail("at most one base may be a class; the others must be interfaces");
        } else {
            classBase = base;
        }
    }

    // The order of these branches matters: built-in value types such as int stop at the value-type
    // branch, so the built-in branch sees only object and string.
    if (type_.interface_) {
        type_.abstract_ = true;
        if (classBase != nullptr) {
            fail("an interface cannot have a base class");
        }
    } else if (type_.valueType_) {
        if (classBase != nullptr) {
            fail("a value type cannot have a base class");
        }
    } else if (builtIn_) {
        // For object itself, TypeOf<Object>() would return the type being built and make it its
        // own base, and the walk in IsAssignableFrom would never end.
        if (type_.keyword_ != "object") {
            type_.base_ = &TypeOf<Object>();
        }
    } else if (!unregistered_) {
        type_.base_ = classBase != nullptr ? classBase : &TypeOf<Object>();
    }

    // Declared interfaces come first, each followed by those it extends, then the base's. One
    // level of lookup suffices because each Interfaces() list was flattened in the same way when
    // its type was finished.
    std::vector<const TypeInfo*> all;
    for (const TypeInfo* declared : declaredInterfaces) {
        AddOnce(all, declared);
        for (const TypeInfo* inherited : declared->Interfaces()) {
            AddOnce(all, inherited);
        }
    }
    if (type_.base_ != nullptr) {
        for (const TypeInfo* inherited : type_.base_->Interfaces()) {
            AddOnce(all, inherited);
        }
    }
    type_.interfaces_ = std::move(all);
}

} // namespace Detail

// [SECTION] TypeOptions

namespace TypeOptions {

void FlagOption::Apply(Detail::TypeBuilder& builder) const {
    switch (flag) {
    case Flag::Interface:
        builder.SetInterface();
        break;
    case Flag::Abstract:
        builder.SetAbstract();
        break;
    case Flag::ValueType:
        builder.SetValueType();
        break;
    }
}

void ParametersOption::Apply(Detail::TypeBuilder& builder) const {
    builder.SetParameterNames(names);
}

} // namespace TypeOptions

// [SECTION] TypeInfo

const std::string& TypeInfo::Namespace() const noexcept {
    switch (kind_) {
    case Kind::Array:
        return element_->Namespace();
    case Kind::ConstructedGeneric:
        return definition_->Namespace();
    default:
        return namespace_;
    }
}

const std::string& TypeInfo::Name() const noexcept {
    switch (kind_) {
    case Kind::Array:
        // Returned by reference, so the text has to be stored; call_once lets several threads ask
        // for it first at the same time. Rank 1 gives "Int32[]" and rank 3 gives "Int32[,,]".
        std::call_once(arrayNameOnce_, [this] {
            arrayName_ = element_->Name() + "[" + std::string(static_cast<std::size_t>(rank_ - 1), ',') + "]";
        });
        return arrayName_;
    case Kind::ConstructedGeneric:
        return definition_->Name();
    default:
        return name_;
    }
}

// Builds a new string on each call, recursing through element and declaring types: a type D nested
// in C nested in A.B gives "A.B+C+D".
std::string TypeInfo::FullName() const {
    switch (kind_) {
    case Kind::Array:
        return element_->FullName() + "[" + std::string(static_cast<std::size_t>(rank_ - 1), ',') + "]";
    // Handled before the default case because a parameter has a declaring type too and would
    // otherwise print as "Map`2+TKey".
    case Kind::GenericParameter:
        return name_;
    case Kind::ConstructedGeneric:
        return definition_->FullName();
    default:
        if (declaring_ != nullptr) {
            return declaring_->FullName() + "+" + name_;
        }
        return namespace_.empty() ? name_ : namespace_ + "." + name_;
    }
}

const TypeInfo* TypeInfo::DeclaringType() const noexcept {
    // Construct does not set declaring_, so a constructed type has to ask its definition.
    return kind_ == Kind::ConstructedGeneric ? definition_->declaring_ : declaring_;
}

bool TypeInfo::IsGenericType() const noexcept {
    return kind_ == Kind::GenericDefinition || kind_ == Kind::ConstructedGeneric;
}

bool TypeInfo::IsGenericTypeDefinition() const noexcept {
    return kind_ == Kind::GenericDefinition;
}

bool TypeInfo::IsConstructedGenericType() const noexcept {
    return kind_ == Kind::ConstructedGeneric;
}

const TypeInfo& TypeInfo::GenericTypeDefinition() const {
    // A generic parameter also has definition_ set, but it is not a generic type and is refused
    // here.
    if (!IsGenericType()) {
        throw InvalidOperationError("This operation is only valid on generic types.");
    }
    return *definition_;
}

const std::vector<const TypeInfo*>& TypeInfo::GenericArguments() const noexcept {
    return arguments_;
}

const TypeInfo& TypeInfo::MakeGenericType(const std::vector<const TypeInfo*>& typeArguments) const {
    // Tested first, so a null argument is reported even when this type is no definition, and no
    // null can enter the interning key.
    if (std::find(typeArguments.begin(), typeArguments.end(), nullptr) != typeArguments.end()) {
        throw ArgumentNullError("typeArguments");
    }
    return *Detail::Construct(*this, typeArguments);
}

bool TypeInfo::IsGenericParameter() const noexcept {
    return kind_ == Kind::GenericParameter;
}

int TypeInfo::GenericParameterPosition() const {
    if (kind_ != Kind::GenericParameter) {
        throw InvalidOperationError("Method may only be called on a Type for which Type.IsGenericParameter is true.");
    }
    return position_;
}

bool TypeInfo::IsArray() const noexcept {
    return kind_ == Kind::Array;
}

int TypeInfo::ArrayRank() const noexcept {
    return rank_;
}

const TypeInfo* TypeInfo::ElementType() const noexcept {
    return element_;
}

const TypeInfo& TypeInfo::MakeArrayType(int rank) const {
    // The most dimensions an array type may have.
    constexpr int maxRank = 32;
    // Also protects the name building, where a rank of 0 would turn rank - 1 into a huge length.
    if (rank < 1 || rank > maxRank) {
        throw ArgumentOutOfRangeError("rank");
    }
    return *Detail::ArrayOf(*this, rank);
}

const std::vector<const TypeInfo*>& TypeInfo::BuiltInTypes() {
    // Filled on the first call, which builds whichever of these types do not exist yet;
    // initialization of a local static is thread-safe.
    static const std::vector<const TypeInfo*> types = {
        &TypeOf<void>(),         &TypeOf<bool>(),          &TypeOf<std::uint8_t>(),  &TypeOf<char16_t>(),
        &TypeOf<Decimal>(),      &TypeOf<double>(),        &TypeOf<float>(),         &TypeOf<std::int32_t>(),
        &TypeOf<std::int64_t>(), &TypeOf<Object>(),        &TypeOf<std::int8_t>(),   &TypeOf<std::int16_t>(),
        &TypeOf<std::string>(),  &TypeOf<std::uint32_t>(), &TypeOf<std::uint64_t>(), &TypeOf<std::uint16_t>(),
    };
    return types;
}

bool TypeInfo::IsValueType() const noexcept {
    return kind_ == Kind::ConstructedGeneric ? definition_->valueType_ : valueType_;
}

bool TypeInfo::IsInterface() const noexcept {
    return kind_ == Kind::ConstructedGeneric ? definition_->interface_ : interface_;
}

bool TypeInfo::IsAbstract() const noexcept {
    return kind_ == Kind::ConstructedGeneric ? definition_->abstract_ : abstract_;
}

bool TypeInfo::IsEnum() const noexcept {
    // Needs no forwarding: the flag is set only by SetCppTraits, which runs for types that are not
    // constructed generics.
    return enum_;
}

const TypeInfo* TypeInfo::BaseType() const noexcept {
    // Taken from the open definition, so all constructions of one generic type share the same
    // base.
    return kind_ == Kind::ConstructedGeneric ? definition_->base_ : base_;
}

const std::vector<const TypeInfo*>& TypeInfo::Interfaces() const noexcept {
    return kind_ == Kind::ConstructedGeneric ? definition_->interfaces_ : interfaces_;
}

bool TypeInfo::IsAssignableFrom(const TypeInfo& other) const noexcept {
    // Object accepts everything, including interfaces and value types, whose base chain does not
    // lead to it.
    if (this == &other || this == &TypeOf<Object>()) {
        return true;
    }
    if (IsInterface()) {
        const auto& implemented = other.Interfaces();
        return std::find(implemented.begin(), implemented.end(), this) != implemented.end();
    }
    // Compares addresses along the base chain, so constructions of one definition over different
    // arguments do not match each other.
    for (const TypeInfo* base = other.BaseType(); base != nullptr; base = base->BaseType()) {
        if (base == this) {
            return true;
        }
    }
    return false;
}

std::optional<std::type_index> TypeInfo::CppType() const noexcept {
    // The acquire load pairs with the exchange in AttachCppType. An empty result is not final for
    // a type made at run time.
    if (const std::type_info* type = cppType_.load(std::memory_order_acquire)) {
        return std::type_index(*type);
    }
    return std::nullopt;
}

// [SECTION] Built-in types

namespace {
// Callers must pass string literals as keyword, since SetBuiltIn keeps only a view of it.
void DescribeBuiltIn(Detail::TypeBuilder& builder, const char* name, std::string_view keyword, bool valueType) {
    builder.SetName("System", name);
    builder.SetBuiltIn(keyword, valueType);
}
} // namespace

// Found through the TypeTag argument, like a macro registration, so built-ins take the same path
// through Fill and Finish as other described types.
void BrindleDescribeType(TypeTag<void>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "Void", "void", true);
}
void BrindleDescribeType(TypeTag<bool>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "Boolean", "bool", true);
}
void BrindleDescribeType(TypeTag<std::uint8_t>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "Byte", "byte", true);
}
void BrindleDescribeType(TypeTag<char16_t>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "Char", "char", true);
}
void BrindleDescribeType(TypeTag<Decimal>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "Decimal", "decimal", true);
}
void BrindleDescribeType(TypeTag<double>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "Double", "double", true);
}
void BrindleDescribeType(TypeTag<float>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "Single", "float", true);
}
void BrindleDescribeType(TypeTag<std::int32_t>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "Int32", "int", true);
}
void BrindleDescribeType(TypeTag<std::int64_t>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "Int64", "long", true);
}
// The keyword must stay exactly "object": Finish compares against it to leave the root without a
// base.
void BrindleDescribeType(TypeTag<Object>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "Object", "object", false);
}
void BrindleDescribeType(TypeTag<std::int8_t>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "SByte", "sbyte", true);
}
void BrindleDescribeType(TypeTag<std::int16_t>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "Int16", "short", true);
}
// Besides object, the only built-in that is not a value type, so Finish gives it Object as its
// base.
void BrindleDescribeType(TypeTag<std::string>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "String", "string", false);
}
void BrindleDescribeType(TypeTag<std::uint32_t>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "UInt32", "uint", true);
}
void BrindleDescribeType(TypeTag<std::uint64_t>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "UInt64", "ulong", true);
}
void BrindleDescribeType(TypeTag<std::uint16_t>, Detail::TypeBuilder& b) {
    DescribeBuiltIn(b, "UInt16", "ushort", true);
}

} // namespace Runtime
