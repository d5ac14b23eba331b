/*
 * Splits a dotted text into views of the caller's characters, checks how many there are, then
 * parses them from left to right into a Version. The first bad part decides which error is thrown.
 */
#include "framework/util/BaseExtension.h"

#include "runtime/Errors.h"
#include "runtime/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <string>

Version BaseExtension::ToVersion(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        // Text without a dot still gives one part, so an empty text ends in the ArgumentError
        // below.
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    // This also bounds the index into numbers, which has four slots.
    if (parts.size() < 2 || parts.size() > 4) {
        throw Runtime::ArgumentError("Version string portion was too short or too long.", "input");
    }
    // "1.2" overwrites only the first two slots and becomes {1, 2, -1, -1}.
    int numbers[4] = {0, 0, -1, -1};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::int32_t value = 0;
        if (!Runtime::TryParseInt32(parts[i], value)) {
            throw Runtime::FormatError("Input string was not in a correct format.");
        }
        if (value < 0) {
            throw Runtime::ArgumentOutOfRangeError("version",
                                                   "Version's parameters must be greater than or equal to zero.");
        }
        numbers[i] = value;
    }
    return Version{numbers[0], numbers[1], numbers[2], numbers[3]};
}
