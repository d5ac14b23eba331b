/*
 * Compares and checks HTTP field names by ASCII rules alone, independent of the locale. The
 * ordering and the equality test share ToLower, so they agree on which names are the same.
 */
#include "engine/net/HeaderMap.h"

#include <algorithm>
#include <cstddef>

namespace Engine {

namespace {

constexpr char ToLower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsTokenCharacter(char c) noexcept {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

} // namespace

bool HeaderNameLess::operator()(std::string_view left, std::string_view right) const noexcept {
    // "Content-Type" and "content-type" are each not less than the other, so the map treats them
    // as one key.
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [](char a, char b) { return ToLower(a) < ToLower(b); });
}

bool HeaderNamesEqual(std::string_view left, std::string_view right) noexcept {
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (ToLower(left[i]) != ToLower(right[i])) {
            return false;
        }
    }
    return true;
}

} // namespace Engine

namespace Engine {

bool IsValidHeaderName(std::string_view name) noexcept {
    // The empty test is needed because all_of is true for an empty range.
    return !name.empty() && std::all_of(name.begin(), name.end(), IsTokenCharacter);
}

} // namespace Engine
