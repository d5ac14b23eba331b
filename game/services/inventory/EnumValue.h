#pragma once
// EnumValue: a value of one of the system's enumerations carried together with its enumeration's type, as an
// inventory item keeps its value: the enumeration is identified by its name table (Runtime::EnumInfo), the value by
// its 32-bit signed integer, whether or not the enumeration names it. Every enumeration registered with
// BRINDLE_ENUM over a 32-bit signed integer converts to it implicitly. A default-made EnumValue holds no value.
//
// Two values are equal when they are of the same enumeration and hold the same integer.
//
// Thread: any (immutable).

#include "runtime/EnumInfo.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace Gx::Services {

class EnumValue final {
public:
    EnumValue() = default;

    template <class E>
    requires std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, std::int32_t>
    EnumValue(E value) // NOLINT(google-explicit-constructor): any enum value stands where an item value is asked for
        : enumInfo(&Runtime::EnumInfoOf<E>()), value(static_cast<std::int32_t>(value)) {}

    // The value `integer` of the enumeration with this name table.
    EnumValue(const Runtime::EnumInfo& info, std::int32_t integer) : enumInfo(&info), value(integer) {}

    bool HasValue() const noexcept { return enumInfo != nullptr; }
    // The enumeration's name table; nullptr when there is no value.
    const Runtime::EnumInfo* Enum() const noexcept { return enumInfo; }
    std::int32_t Value() const noexcept { return value; }
    // Whether the value is of the enumeration E.
    template <class E> bool Is() const noexcept { return enumInfo == &Runtime::EnumInfoOf<E>(); }
    // The value read as E (E need not be its own enumeration).
    template <class E> E As() const noexcept { return static_cast<E>(value); }
    // The enumeration's name of the value, or its decimal digits when the enumeration names none; empty when there is
    // no value.
    std::string Name() const { return enumInfo == nullptr ? std::string() : enumInfo->NameOf(value); }

    friend bool operator==(const EnumValue& a, const EnumValue& b) noexcept {
        return a.enumInfo == b.enumInfo && a.value == b.value;
    }

private:
    const Runtime::EnumInfo* enumInfo = nullptr;
    std::int32_t value = 0;
};

} // namespace Gx::Services
