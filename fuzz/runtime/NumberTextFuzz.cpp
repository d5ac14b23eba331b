// Reads arbitrary text as numbers, dates, ids and composite format strings. Nothing may crash or throw anything
// but FormatError, and every double or float that parses must read back bit for bit from its shortest text.

#include "runtime/DateTime.h"
#include "runtime/Errors.h"
#include "runtime/Guid.h"
#include "runtime/NumberText.h"
#include "runtime/StringFormat.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Ends the process when the condition is false; unlike assert, it also works in builds with
// NDEBUG.
void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void RoundTripDouble(std::string_view text, Runtime::NumberStyles styles) {
    double value = 0;
    // Text that gives no number ends here without a failure. NaN ends here too: it never equals
    // itself, so the value comparison below would fail for it.
    if (!Runtime::TryParseDouble(text, value, styles) || std::isnan(value)) {
        return;
    }
    double back = 0;
    // Read back with the default styles, not the caller's, so the written text must parse without
    // them.
    Check(Runtime::TryParseDouble(Runtime::ToString(value, "R"), back));
    // Comparing the bits tells -0 from 0, which == treats as equal; the G17 check below compares
    // values only.
    Check(std::bit_cast<std::uint64_t>(back) == std::bit_cast<std::uint64_t>(value));
    Check(Runtime::ParseDouble(Runtime::ToString(value, "G17")) == value);
}

void RoundTripFloat(std::string_view text) {
    float value = 0;
    if (!Runtime::TryParseFloat(text, value) || std::isnan(value)) {
        return;
    }
    float back = 0;
    Check(Runtime::TryParseFloat(Runtime::ToString(value), back));
    Check(std::bit_cast<std::uint32_t>(back) == std::bit_cast<std::uint32_t>(value));
}

// The written text may differ from the input, so the two parsed values are compared, not the
// texts.
template <typename T> void RoundTripInteger(std::string_view text) {
    T value = 0;
    if (!Runtime::TryParseInteger(text, value)) {
        return;
    }
    T back = 0;
    Check(Runtime::TryParseInteger(Runtime::ToString(value), back) && back == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTripDouble(text, Runtime::NumberStyles::Float);
    RoundTripDouble(text, Runtime::NumberStyles::Float | Runtime::NumberStyles::AllowThousands);
    RoundTripFloat(text);
    RoundTripInteger<std::int32_t>(text);
    RoundTripInteger<std::int64_t>(text);
    RoundTripInteger<std::uint8_t>(text);
    RoundTripInteger<std::uint64_t>(text);

    Runtime::DateTime date;
    // A parsed date is only formatted; the result is dropped and not read back.
    if (Runtime::DateTime::TryParse(text, date)) {
        (void)date.ToString("o");
    }
    // Declared outside the if because the composite format below takes it as an argument whether
    // or not the text was an id.
    Runtime::Guid guid;
    if (Runtime::Guid::TryParse(text, guid)) {
        Check(Runtime::Guid::Parse(guid.ToString()) == guid);
    }

    // The text as a composite format and as item formats; only format errors may come out.
    try {
        (void)Runtime::Format(text, 1.5, "text", -42, Runtime::DateTime(2020, 1, 2), guid, 0.1f);
    } catch (const Runtime::FormatError&) {
    }
    try {
        (void)Runtime::ToString(-1234.5678, text);
    } catch (const Runtime::FormatError&) {
    }
    try {
        (void)Runtime::ToString(std::int64_t{-42}, text);
    } catch (const Runtime::FormatError&) {
    }
    // An input of 63 bytes is still tried as a date pattern, one of 64 is not; the steps above
    // take every length.
    if (size < 64) {
        try {
            (void)Runtime::DateTime(2020, 1, 2, 3, 4, 5, 6).ToString(text);
        } catch (const Runtime::FormatError&) {
        }
    }
    return 0;
}
