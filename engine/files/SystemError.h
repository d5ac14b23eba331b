#pragma once
// Error texts for failed system calls of the file operations, so every operation words its failures alike:
// "Could not <action> '<path>': <the system's reason>."

#include <string>
#include <string_view>

namespace Engine::Files::Detail {

// The system's description of an errno value.
std::string SystemReason(int error);

// Throws Runtime::FileNotFoundError ("Could not find file '<path>'.") when `error` says the file is missing,
// Runtime::IoError with the action, path and reason otherwise.
[[noreturn]] void ThrowFileError(std::string_view action, std::string_view path, int error);

// Throws Runtime::IoError with the action, path and reason.
[[noreturn]] void ThrowIoError(std::string_view action, std::string_view path, int error);

} // namespace Engine::Files::Detail
