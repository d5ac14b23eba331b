/*
 * Checks how Content::ReadValue turns JSON numbers into C++ integers, above all at the ends of
 * each type's range. ReadText parses a literal and hands it to Read, which runs the conversion and
 * returns either the number or the error as one string, so a single table can hold both outcomes.
 * Two errors are told apart: an integer literal that does not fit is out of range, while a
 * floating-point value that does not fit, or is not whole, is reported as not being a whole number
 * for the type.
 */
#include "engine/assets/detail/ContentCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

// The value read into a T as text, or "error: <message>".
template <class T> std::string Read(const nlohmann::json& value) {
    // The file and position given here are the "X.json: value: " that the expected errors contain.
    ContentReader reader("X.json", "value", nullptr, nullptr);
    T out{};
    try {
        Content::ReadValue(value, out, reader);
    } catch (const Runtime::FormatError& error) {
        return std::string("error: ") + error.what();
    }
    // The 8-bit types have no overload of their own and are promoted to int, so 127 comes out as
    // digits and not as a character.
    return std::to_string(out);
}

// The same for a number as content writes it.
template <class T> std::string ReadText(const char* text) {
    // The spelling decides what kind of JSON number the reader sees: "128" is an integer, "128.0"
    // a floating-point value, although both mean the same number.
    return Read<T>(nlohmann::json::parse(text));
}

// Ends before the type's name, so the same start serves all integer types.
constexpr const char* kFraction = "error: X.json: value: expected a whole number for ";
constexpr const char* kRange = "error: X.json: value: the number ";

// Every integer type at the edges of its range, written as integers and as numbers with a fraction part. The
// 64-bit types are the ones where a bound rounds in double: INT64_MAX and UINT64_MAX become 2^63 and 2^64, which
// do not fit. Infinities and NaN cannot be written in JSON text but can reach the reader from code.
TEST(ContentCodecTest, IntegersAreReadExactlyUpToTheEdgesOfTheirTypes) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* title;
        std::string read;
        // The value's text, or the start of the error.
        std::string expected;
    };
    // The reads run while this table is built, before any trace is set. The long literals are
    // neighbouring doubles: below 2^63 they are 1024 apart, so 9223372036854774784 is the largest
    // that fits an int64; beyond -2^63 they are 2048 apart, so -9223372036854777856 is the first
    // that does not. -2^63 itself fits, unlike 2^63. For uint64 the largest double that fits is
    // 2^64 - 2048.
    const std::vector<Case> cases = {
        {"int8 max", ReadText<std::int8_t>("127"), "127"},
        {"int8 max + 1", ReadText<std::int8_t>("128"), kRange},
        {"int8 min", ReadText<std::int8_t>("-128"), "-128"},
        {"int8 min - 1", ReadText<std::int8_t>("-129"), kRange},
        {"int8 max with a fraction part", ReadText<std::int8_t>("127.0"), "127"},
        {"int8 max + 1 with a fraction part", ReadText<std::int8_t>("128.0"), kFraction},
        {"int8 min with a fraction part", ReadText<std::int8_t>("-128.0"), "-128"},
        {"int8 min - 1 with a fraction part", ReadText<std::int8_t>("-129.0"), kFraction},
        {"int16 max", ReadText<std::int16_t>("32767"), "32767"},
        {"int16 max + 1", ReadText<std::int16_t>("32768"), kRange},
        {"int16 min - 1 with a fraction part", ReadText<std::int16_t>("-32769.0"), kFraction},
        {"int32 max with a fraction part", ReadText<std::int32_t>("2147483647.0"), "2147483647"},
        {"int32 max + 1 with a fraction part", ReadText<std::int32_t>("2147483648.0"), kFraction},
        {"int32 min with a fraction part", ReadText<std::int32_t>("-2147483648.0"), "-2147483648"},
        {"int32 min - 1 with a fraction part", ReadText<std::int32_t>("-2147483649.0"), kFraction},
        {"int64 max", ReadText<std::int64_t>("9223372036854775807"), "9223372036854775807"},
        {"int64 max + 1", ReadText<std::int64_t>("9223372036854775808"), kRange},
        {"int64 min", ReadText<std::int64_t>("-9223372036854775808"), "-9223372036854775808"},
        {"int64 2^63 in double", ReadText<std::int64_t>("9.2233720368547758e18"), kFraction},
        {"int64 the double below 2^63", ReadText<std::int64_t>("9223372036854774784.0"), "9223372036854774784"},
        {"int64 -2^63 in double", ReadText<std::int64_t>("-9.2233720368547758e18"), "-9223372036854775808"},
        {"int64 the double below -2^63", ReadText<std::int64_t>("-9223372036854777856.0"), kFraction},
        {"int64 infinity", Read<std::int64_t>(kInfinity), kFraction},
        {"int64 -infinity", Read<std::int64_t>(-kInfinity), kFraction},
        {"int32 NaN", Read<std::int32_t>(kNaN), kFraction},
        {"uint8 max", ReadText<std::uint8_t>("255"), "255"},
        {"uint8 max + 1", ReadText<std::uint8_t>("256"), kRange},
        {"uint8 -1", ReadText<std::uint8_t>("-1"), kRange},
        {"uint8 max with a fraction part", ReadText<std::uint8_t>("255.0"), "255"},
        {"uint8 max + 1 with a fraction part", ReadText<std::uint8_t>("256.0"), kFraction},
        {"uint8 -1 with a fraction part", ReadText<std::uint8_t>("-1.0"), kFraction},
        {"uint8 -0.0", ReadText<std::uint8_t>("-0.0"), "0"},
        {"uint16 max + 1", ReadText<std::uint16_t>("65536"), kRange},
        {"uint32 max with a fraction part", ReadText<std::uint32_t>("4294967295.0"), "4294967295"},
        {"uint32 max + 1 with a fraction part", ReadText<std::uint32_t>("4294967296.0"), kFraction},
        {"uint64 max", ReadText<std::uint64_t>("18446744073709551615"), "18446744073709551615"},
        {"uint64 2^64 in double", ReadText<std::uint64_t>("1.8446744073709552e19"), kFraction},
        {"uint64 the double below 2^64", ReadText<std::uint64_t>("18446744073709549568.0"), "18446744073709549568"},
        {"uint64 infinity", Read<std::uint64_t>(kInfinity), kFraction},
        {"uint64 NaN", Read<std::uint64_t>(kNaN), kFraction},
        {"a whole number with a fraction part", ReadText<std::int32_t>("3.0"), "3"},
        {"a fraction", ReadText<std::int32_t>("2.5"), kFraction},
        {"a fraction for an unsigned type", ReadText<std::uint8_t>("0.5"), kFraction},
        {"a negative fraction", ReadText<std::int64_t>("-0.5"), kFraction},
        {"text", ReadText<std::int32_t>("\"3\""), "error: X.json: value: expected a whole number, found a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The expected text itself chooses the comparison. An error is compared by its start,
        // because the constants stop before the type or the number; a value has to match
        // completely, or "12" would pass for "127".
        if (c.expected.rfind("error: ", 0) == 0) {
            EXPECT_EQ(c.read.rfind(c.expected, 0), 0U) << c.read;
        } else {
            EXPECT_EQ(c.read, c.expected);
        }
    }
}

} // namespace
} // namespace Engine::Testing
