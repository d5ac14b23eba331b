#pragma once
// Runs a shell command to its end and gives its exit code and what it printed, for the tests that run the game's
// executable. The command's standard error is not captured unless the command sends it to standard output
// ("... 2>&1").

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace TestSupport {

struct CommandResult {
    // The command's exit code; -1 when it could not start or did not exit normally (a signal).
    int exitCode = -1;
    std::string output;
};

inline CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), read);
    }
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace TestSupport
