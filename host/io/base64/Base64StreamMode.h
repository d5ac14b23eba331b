#pragma once
// Base64StreamMode: the direction of a Base64Stream.

#include <cstdint>

namespace Modules::Zellum::Io::Base64 {

enum class Base64StreamMode : std::int32_t { Encode = 0, Decode = 1 };

} // namespace Modules::Zellum::Io::Base64
