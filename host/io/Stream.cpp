/*
 * Builds single-byte transfers on the virtual Read and Write, so a derived stream gets them by
 * implementing those two, and holds the range check for buffer arguments.
 */
#include "host/io/Stream.h"

#include "runtime/Errors.h"

#include <array>

namespace Modules::Zellum::Io {

int Stream::ReadByte() {
    std::array<std::uint8_t, 1> one{};
    return Read(one, 0, 1) == 1 ? one[0] : -1;
}

void Stream::WriteByte(std::uint8_t value) {
    const std::array<std::uint8_t, 1> one{value};
    Write(one, 0, 1);
}

void Stream::CheckRange(std::size_t bufferSize, int offset, int count) {
    if (offset < 0) {
        throw Runtime::ArgumentOutOfRangeError("offset", "Non-negative number required.");
    }
    if (count < 0) {
        throw Runtime::ArgumentOutOfRangeError("count", "Non-negative number required.");
    }
    // Testing the offset first keeps the subtraction from wrapping. For 10 bytes, offset 8 with
    // count 3 fails, but offset 10 with count 0 passes.
    if (static_cast<std::size_t>(offset) > bufferSize ||
        bufferSize - static_cast<std::size_t>(offset) < static_cast<std::size_t>(count)) {
        throw Runtime::ArgumentError("Offset and length were out of bounds for the array or count is greater than the "
                                     "number of elements from index to the end of the source collection.");
    }
}

} // namespace Modules::Zellum::Io
