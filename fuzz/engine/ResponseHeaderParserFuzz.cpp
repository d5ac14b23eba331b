// Feeds arbitrary bytes, split at line ends, to the parser of response header lines. Nothing may crash, and
// what it keeps must be well formed: names without blanks around them, no line ends anywhere, lookups that
// ignore letter case.

#include "engine/net/HeaderMap.h"
#include "engine/net/detail/ResponseHeaderParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool HasLineEnd(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Engine::Net::Detail::ResponseHeaderParser parser;
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t end = input.find('\n', start);
        end = end == std::string_view::npos ? input.size() : end + 1;
        parser.AddLine(input.substr(start, end - start));
        start = end;
    }
    Check(!HasLineEnd(parser.statusLine()));
    for (const auto& [name, value] : parser.headers()) {
        Check(!name.empty() && !IsBlank(name.front()) && !IsBlank(name.back()));
        Check(!HasLineEnd(name) && !HasLineEnd(value));
        Check(parser.headers().count(Upper(name)) == 1);
    }
    return 0;
}
