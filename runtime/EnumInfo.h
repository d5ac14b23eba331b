#pragma once
// Enum name tables: value ↔ name for the enums the system writes, reads or shows by name.
//
// One macro next to the enum registers its type identity and its names, in declaration order:
//
//     enum class AimZone { Red = 0, Orange = 1, Yellow1 = 4, Yellow2 = 5, Yellow3 = 6, Last = 6 };
//     BRINDLE_ENUM(AimZone, "Brindle.Play", "AimZone", Red, Orange, Yellow1, Yellow2, Yellow3, Last);
//
// placed in the enum's namespace (BRINDLE_NESTED_ENUM(Outer::Kind, Outer, "Kind", names...) for an enum declared in
// a class, placed in the class's namespace). Every enumerator should be listed; values come from the enum itself.
//
// Rules:
//   - Formatting a value gives its name; a value with several names (an alias such as Last above) always gives the
//     first declared of them ("Yellow3"), and a value with no name gives its decimal digits ("3", "-1").
//   - Parsing accepts any declared name, exactly (or, when asked to ignore ASCII letter case and no name matches
//     exactly, the first declared name that matches so), and decimal digits with an optional sign, whether or not the
//     value has a name, as long as it fits the underlying type. Surrounding white space is ignored. Combined flag lists
//     ("A, B") are not supported: no enum of the system is formatted or parsed as a combination.
//   - SortedByValue() is the value order: ascending by the underlying bits read as unsigned, so negative
//     values follow the non-negative ones; equal values keep their declaration order.
//
// Thread safety: tables are built on first use (thread-safe) and immutable afterwards.

#include "runtime/TypeInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Runtime {

class EnumInfo {
public:
    struct Entry {
        std::string_view name;
        // The value, sign-extended from the underlying type (an unsigned 64-bit value keeps its bits).
        std::int64_t value;
    };
    using TypeFunction = const TypeInfo& (*)();

    EnumInfo(TypeFunction type, TypeFunction underlyingType, int underlyingBytes, bool underlyingUnsigned,
             std::vector<Entry> declared);

    const TypeInfo& Type() const { return type_(); }
    // "Int32" for a plain `enum class E`, and so on.
    const TypeInfo& UnderlyingType() const { return underlyingType_(); }
    int UnderlyingBytes() const noexcept { return underlyingBytes_; }
    bool IsUnderlyingUnsigned() const noexcept { return underlyingUnsigned_; }

    const std::vector<Entry>& Declared() const noexcept { return declared_; }
    const std::vector<Entry>& SortedByValue() const noexcept { return sorted_; }

    // The fixed name of the value (the first declared name with that value), or nothing.
    std::optional<std::string_view> NameIfDefined(std::int64_t value) const;
    // The fixed name of the value, or its decimal digits.
    std::string NameOf(std::int64_t value) const;
    bool IsDefined(std::int64_t value) const { return NameIfDefined(value).has_value(); }
    bool IsDefined(std::string_view name) const;

    // A declared name or decimal digits (see the rules above); nothing when the text is neither.
    std::optional<std::int64_t> TryParse(std::string_view text, bool ignoreCase = false) const;
    // As TryParse; failure is ArgumentError("Requested value '<text>' was not found.", "value"), or
    // ArgumentError("Must specify valid information for parsing in the string.", "value") for blank text.
    std::int64_t Parse(std::string_view text, bool ignoreCase = false) const;

private:
    std::optional<std::int64_t> ParseDigits(std::string_view digits) const;

    TypeFunction type_;
    TypeFunction underlyingType_;
    int underlyingBytes_;
    bool underlyingUnsigned_;
    std::vector<Entry> declared_;
    std::vector<Entry> sorted_;
};

namespace Detail {

template <class E> EnumInfo MakeEnumInfo(std::vector<EnumInfo::Entry> declared) {
    using Underlying = std::underlying_type_t<E>;
    return EnumInfo(&TypeOf<E>, &TypeOf<Underlying>, static_cast<int>(sizeof(Underlying)),
                    std::is_unsigned_v<Underlying>, std::move(declared));
}

template <class E> constexpr std::int64_t EnumValue(E value) {
    return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
}

template <class E> inline constexpr bool HasEnumInfo = requires {
    BrindleDescribeEnum(TypeTag<E>{});
};

} // namespace Detail

template <class E> const EnumInfo& EnumInfoOf() {
    static_assert(Detail::HasEnumInfo<E>, "the enum is not registered with BRINDLE_ENUM");
    return BrindleDescribeEnum(TypeTag<E>{});
}

// The value's fixed name, or its decimal digits.
template <class E> std::string EnumName(E value) {
    return EnumInfoOf<E>().NameOf(Detail::EnumValue(value));
}

template <class E> bool IsEnumDefined(E value) {
    return EnumInfoOf<E>().IsDefined(Detail::EnumValue(value));
}

template <class E> std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    if (const auto value = EnumInfoOf<E>().TryParse(text, ignoreCase)) {
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(*value));
    }
    return std::nullopt;
}

template <class E> E ParseEnum(std::string_view text, bool ignoreCase = false) {
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(EnumInfoOf<E>().Parse(text, ignoreCase)));
}

} // namespace Runtime

// [SECTION] Macros

// BRINDLE_DETAIL_FOR_EACH(macro, context, a, b, ...) expands to macro(context, a) macro(context, b) ...
// (up to 256 items).
#define BRINDLE_DETAIL_PARENS ()
#define BRINDLE_DETAIL_EXPAND(...)                                                                                     \
    BRINDLE_DETAIL_EXPAND4(BRINDLE_DETAIL_EXPAND4(BRINDLE_DETAIL_EXPAND4(BRINDLE_DETAIL_EXPAND4(__VA_ARGS__))))
#define BRINDLE_DETAIL_EXPAND4(...)                                                                                    \
    BRINDLE_DETAIL_EXPAND3(BRINDLE_DETAIL_EXPAND3(BRINDLE_DETAIL_EXPAND3(BRINDLE_DETAIL_EXPAND3(__VA_ARGS__))))
#define BRINDLE_DETAIL_EXPAND3(...)                                                                                    \
    BRINDLE_DETAIL_EXPAND2(BRINDLE_DETAIL_EXPAND2(BRINDLE_DETAIL_EXPAND2(BRINDLE_DETAIL_EXPAND2(__VA_ARGS__))))
#define BRINDLE_DETAIL_EXPAND2(...)                                                                                    \
    BRINDLE_DETAIL_EXPAND1(BRINDLE_DETAIL_EXPAND1(BRINDLE_DETAIL_EXPAND1(BRINDLE_DETAIL_EXPAND1(__VA_ARGS__))))
#define BRINDLE_DETAIL_EXPAND1(...) __VA_ARGS__
#define BRINDLE_DETAIL_FOR_EACH(macro, context, ...)                                                                   \
    __VA_OPT__(BRINDLE_DETAIL_EXPAND(BRINDLE_DETAIL_FOR_EACH_STEP(macro, context, __VA_ARGS__)))
#define BRINDLE_DETAIL_FOR_EACH_STEP(macro, context, first, ...)                                                       \
    macro(context, first) __VA_OPT__(BRINDLE_DETAIL_FOR_EACH_AGAIN BRINDLE_DETAIL_PARENS(macro, context, __VA_ARGS__))
#define BRINDLE_DETAIL_FOR_EACH_AGAIN() BRINDLE_DETAIL_FOR_EACH_STEP

#define BRINDLE_DETAIL_ENUM_ENTRY(Type, name)                                                                          \
    ::Runtime::EnumInfo::Entry{#name, ::Runtime::Detail::EnumValue(Type::name)},

#define BRINDLE_DETAIL_ENUM_TABLE(Type, ...)                                                                           \
    inline const ::Runtime::EnumInfo& BrindleDescribeEnum(::Runtime::TypeTag<Type>) {                                  \
        static const ::Runtime::EnumInfo info = ::Runtime::Detail::MakeEnumInfo<Type>(                                 \
            {BRINDLE_DETAIL_FOR_EACH(BRINDLE_DETAIL_ENUM_ENTRY, Type, __VA_ARGS__)});                                  \
        return info;                                                                                                   \
    }                                                                                                                  \
    static_assert(::Runtime::Detail::HasEnumInfo<Type>, "BRINDLE_ENUM must be placed in the namespace of the enum")

#define BRINDLE_ENUM(Type, Namespace, Name, ...)                                                                       \
    BRINDLE_TYPE(Type, Namespace, Name);                                                                               \
    BRINDLE_DETAIL_ENUM_TABLE(Type, __VA_ARGS__)

#define BRINDLE_NESTED_ENUM(Type, Declaring, Name, ...)                                                                \
    BRINDLE_NESTED_TYPE(Type, Declaring, Name);                                                                        \
    BRINDLE_DETAIL_ENUM_TABLE(Type, __VA_ARGS__)
