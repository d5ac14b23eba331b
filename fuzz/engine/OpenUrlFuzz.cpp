// Feeds arbitrary bytes to the address check of Application::OpenURL. Nothing may crash, and what it accepts
// must be safe to hand to an opener: an http, https or market scheme, and no blank or control byte anywhere.

#include "engine/core/Application.h"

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

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view url(reinterpret_cast<const char*>(data), size);
    if (!Engine::Application::IsOpenableUrl(url)) {
        return 0;
    }
    const std::string lower = Lower(url);
    Check(lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0 || lower.rfind("market:", 0) == 0);
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        Check(byte > 0x20 && byte != 0x7F);
    }
    return 0;
}
