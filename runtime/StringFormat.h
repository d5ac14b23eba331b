#pragma once
// Runtime::Format: composite formatting, "text {0} and {1,-5:F1}" with positional arguments.
//
// A format item is {index[,alignment][:format]}: the index picks the argument (any order, reusable); spaces may
// follow the index and the alignment. A positive alignment pads with spaces on the left to that many
// characters (code points), a negative one on the right. "{{" and "}}" write single braces, also inside an
// item's format text. A malformed item or an unmatched brace throws FormatError("Input string was not in a
// correct format."); so does an index or alignment that goes on after reaching 1000000 (reading stops there,
// so no number overflows). An index past the last argument throws FormatError("Index (zero based) must be greater than
// or equal to zero and less than the size of the argument list.").
//
// How an argument becomes text (the first rule that applies):
//   strings, string views and C strings as they are (a null C string is empty); char as one character;
//   bool as "True"/"False"; numbers through Runtime::ToString(value, format) (NumberText.h);
//   std::optional and std::shared_ptr: empty when absent, else the value;
//   a member ToString(std::string_view format), e.g. DateTime and Guid;
//   a member ToString() — the item's format is then ignored: such a type has no formats to choose from;
//   a free ToString(value, format) or ToString(value) found by argument-dependent lookup (write one next to an
//   enum that should show its name; registered enums have EnumName, EnumInfo.h).
// A number or date given a format it does not support throws FormatError.
//
// Thread safety: pure; any thread.

#include "runtime/NumberText.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Runtime {

namespace FormatDetail {

struct Argument {
    const void* value;
    void (*append)(std::string& out, const void* value, std::string_view format);
};

std::string FormatComposite(std::string_view format, const Argument* arguments, std::size_t count);

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsSharedPtr : std::false_type {};
template <typename T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <typename T>
concept CString = std::is_same_v<T, const char*> || std::is_same_v<T, char*>;
// Strings, string views and character arrays (string literals).
template <typename T>
concept TextLike = std::convertible_to<const T&, std::string_view> && !std::is_pointer_v<T>;
template <typename T>
concept MemberFormattable = requires(const T& value, std::string_view format) {
    { value.ToString(format) } -> std::convertible_to<std::string>;
};
template <typename T>
concept MemberToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};
template <typename T>
concept FreeFormattable = requires(const T& value, std::string_view format) {
    { ToString(value, format) } -> std::convertible_to<std::string>;
};
template <typename T>
concept FreeToString = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string>;
};

template <typename T> void AppendValue(std::string& out, const T& value, std::string_view format) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        // Nothing: a null argument writes no text.
    } else if constexpr (CString<T>) {
        if (value != nullptr) {
            out += value;
        }
    } else if constexpr (TextLike<T>) {
        out += std::string_view(value);
    } else if constexpr (std::is_same_v<T, char>) {
        out += value;
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (NumberInteger<T> || std::is_same_v<T, double> || std::is_same_v<T, float>) {
        out += Runtime::ToString(value, format);
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        if (value) {
            AppendValue(out, *value, format);
        }
    } else if constexpr (MemberFormattable<T>) {
        out += value.ToString(format);
    } else if constexpr (MemberToString<T>) {
        out += value.ToString();
    } else if constexpr (FreeFormattable<T>) {
        out += ToString(value, format);
    } else if constexpr (FreeToString<T>) {
        out += ToString(value);
    } else {
        static_assert(sizeof(T) == 0, "Runtime::Format: this argument type has no text form");
    }
}

template <typename T> Argument MakeArgument(const T& value) {
    return {&value, [](std::string& out, const void* erased, std::string_view format) {
                AppendValue(out, *static_cast<const T*>(erased), format);
            }};
}

} // namespace FormatDetail

template <typename... Args> std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatDetail::FormatComposite(format, nullptr, 0);
    } else {
        const FormatDetail::Argument arguments[] = {FormatDetail::MakeArgument(args)...};
        return FormatDetail::FormatComposite(format, arguments, sizeof...(Args));
    }
}

} // namespace Runtime
