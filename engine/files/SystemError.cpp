/*
 * Turns errno values into exceptions: a missing file gets its own type and a text without the
 * action, and other errors go on to ThrowIoError.
 */
#include "engine/files/SystemError.h"

#include "runtime/Errors.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>

namespace Engine::Files::Detail {

std::string SystemReason(int error) {
    // The generic category reads the number as a POSIX errno value.
    return std::error_code(error, std::generic_category()).message();
}

void ThrowFileError(std::string_view action, std::string_view path, int error) {
    if (error == ENOENT) {
        throw Runtime::FileNotFoundError(fmt::format("Could not find file '{}'.", path));
    }
    ThrowIoError(action, path, error);
}

void ThrowIoError(std::string_view action, std::string_view path, int error) {
    throw Runtime::IoError(fmt::format("Could not {} '{}': {}.", action, path, SystemReason(error)));
}

} // namespace Engine::Files::Detail
