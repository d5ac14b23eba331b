/*
 * Turns a manifest entry's format and a module's keys into the finished text. SetValues escapes
 * digit-only values in the caller's list through ConvertToUnicode, which takes its code units from
 * Utf16, then formats contentFormat into content. The format itself is kept, so an entry can be
 * formatted again with other values.
 */
#include "bridge/AndroidManifestElement.h"

#include "framework/runtime/CustomDebug.h"
#include "runtime/StringFormat.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// The text's UTF-16 code units; a byte that does not start a whole UTF-8 sequence stands for itself.
std::vector<std::uint16_t> Utf16(const std::string& text) {
    std::vector<std::uint16_t> units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        std::uint32_t code = lead & (length == 4 ? 0x07U : length == 3 ? 0x0FU : length == 2 ? 0x1FU : 0xFFU);
        // A sequence cut short by the end of the text falls back to one byte, so the loop below
        // stays inside the text.
        if (i + length > text.size()) {
            length = 1;
            code = lead;
        }
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6U) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
        }
        // Code points above 0xFFFF need a surrogate pair: 0x1F600 becomes 0xF600 after the
        // subtraction and gives 0xD83D, 0xDE00.
        if (code >= 0x10000U) {
            code -= 0x10000U;
            units.push_back(static_cast<std::uint16_t>(0xD800U + (code >> 10U)));
            units.push_back(static_cast<std::uint16_t>(0xDC00U + (code & 0x3FFU)));
        } else {
            units.push_back(static_cast<std::uint16_t>(code));
        }
        i += length;
    }
    return units;
}

} // namespace

AndroidManifestElement::AndroidManifestElement(AndroidManifestParent parent, std::string contentFormat)
    : parent(parent), contentFormat(std::move(contentFormat)) {}

bool AndroidManifestElement::IsDigitsOnly(const std::string& str) {
    return std::all_of(str.begin(), str.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string AndroidManifestElement::ConvertToUnicode(const std::string& value) {
    std::string escaped;
    for (const std::uint16_t unit : Utf16(value)) {
        for (const int byte : {unit & 0xFF, unit >> 8}) {
            // The high byte of a digit is 0 and is dropped, so '1' (0x0031) gives one escape.
            if (byte != 0) {
                escaped += Runtime::Format(UNICODE_FORMAT, byte);
            }
        }
    }
    return escaped;
}

void AndroidManifestElement::SetValues(std::vector<std::string>& values) {
    if (values.empty()) {
        CustomDebug::Log("Values is null");
        return;
    }
    for (std::string& value : values) {
        // An escaped value contains a backslash and fails this test, so reusing the list does not
        // escape it twice. An empty value passes and stays empty.
        if (IsDigitsOnly(value)) {
            value = ConvertToUnicode(value);
        }
    }
    std::vector<Runtime::FormatDetail::Argument> arguments;
    arguments.reserve(values.size());
    for (const std::string& value : values) {
        arguments.push_back(Runtime::FormatDetail::MakeArgument(value));
    }
    // If formatting throws, content keeps its earlier text, but the caller's list is already
    // escaped.
    content = Runtime::FormatDetail::FormatComposite(contentFormat, arguments.data(), arguments.size());
}
