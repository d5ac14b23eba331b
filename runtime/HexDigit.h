#pragma once
// HexDigit: the value of one hexadecimal digit, for the readers of escapes, colours and identifiers written in
// hexadecimal (JSON's \u escapes, "#RRGGBB" colours, GUID text).
//
// Thread: any; a pure function.

namespace Runtime {

// 0 to 15 for '0'-'9', 'a'-'f' and 'A'-'F'; -1 for any other character.
constexpr int HexDigit(char c) noexcept {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace Runtime
