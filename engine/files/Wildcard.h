#pragma once
// File-name patterns for directory listings: '*' stands for any run of characters (also none), '?' for exactly
// one character (one UTF-8 code point), every other character for itself. Matching is case-sensitive and
// covers the whole name, so "*.json" matches "a.json" but not "a.json.bak".
//
// Thread: any thread.

#include <string_view>

namespace Engine {

class Wildcard {
public:
    static bool Matches(std::string_view pattern, std::string_view name);
};

} // namespace Engine
