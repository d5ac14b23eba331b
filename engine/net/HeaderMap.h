#pragma once
// The map of HTTP header fields a web request reports: field names compared without regard to ASCII letter
// case (HTTP field names are case-insensitive, and HTTP/2 servers send them in lower case), each kept with the
// spelling of its first occurrence.
//
// Thread: a value type; no shared state.

#include <map>
#include <string>
#include <string_view>

namespace Engine {

// Orders header names by their ASCII lower-case form.
struct HeaderNameLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const noexcept;
};

using HeaderMap = std::map<std::string, std::string, HeaderNameLess>;

// True when the two names are equal ignoring ASCII letter case.
bool HeaderNamesEqual(std::string_view left, std::string_view right) noexcept;

// True when `name` is a valid field name: one or more characters of an HTTP token (letters, digits and
// !#$%&'*+-.^_`|~).
bool IsValidHeaderName(std::string_view name) noexcept;

} // namespace Engine
