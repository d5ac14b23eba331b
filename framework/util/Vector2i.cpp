/*
 * Reads a vector from text, writes it back and does its sums and distances. Arithmetic runs in 64
 * bits and is then cut to 32 by Wrap.
 */
#include "framework/util/Vector2i.h"

#include "framework/util/StringExtension.h"
#include "runtime/NumberText.h"

#include <vector>

namespace {

// Sums and differences wrap as 32-bit integers do instead of overflowing.
std::int32_t Wrap(std::int64_t value) {
    // Keeps the low 32 bits: 2147483647 + 1 comes out as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

} // namespace

Vector2i::Vector2i(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t space = text.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        // Two spaces in a row give an empty piece, which is skipped, so the double space written
        // by ToString reads back as one separator.
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        if (space == std::string_view::npos) {
            break;
        }
        start = space + 1;
    }
    if (pieces.size() == 2) {
        x = StringExtension::ParseInt(pieces[0], 0);
        y = StringExtension::ParseInt(pieces[1], 0);
    }
}

Vector2i operator+(const Vector2i& a, const Vector2i& b) {
    return {Wrap(std::int64_t{a.x} + b.x), Wrap(std::int64_t{a.y} + b.y)};
}

std::int32_t Vector2i::Distance(const Vector2i& first, const Vector2i& second) {
    // Widening first keeps the difference and its negation exact, even between the lowest and
    // highest 32-bit values.
    const std::int64_t dx = std::int64_t{first.x} - second.x;
    const std::int64_t dy = std::int64_t{first.y} - second.y;
    return Wrap((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy));
}

std::string Vector2i::ToString() const {
    return Runtime::ToString(x) + "  " + Runtime::ToString(y);
}
