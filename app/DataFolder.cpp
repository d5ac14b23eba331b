/*
 * Asks the engine for the persistent data folder, then tests the access to it, and turns a failure
 * of either into one line of text instead of letting an exception end the start-up.
 */
#include "app/DataFolder.h"

#include "engine/files/Paths.h"
#include "runtime/Errors.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace App {

namespace {

constexpr const char* kConsequence = "The game goes on; its stored settings are kept in memory for this run only.";

} // namespace

std::optional<std::string> DataFolderProblem() {
    std::string folder;
    try {
        folder = Engine::Paths::persistentDataPath();
    } catch (const Runtime::IoError& error) {
        // The error names the folder and the system's reason.
        return fmt::format("The data folder cannot be used: {} {}", error.what(), kConsequence);
    }
    // Creating files in a folder takes search permission as well as write permission, so both are
    // asked for.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return fmt::format("The data folder '{}' cannot be used: it cannot be written ({}). {}", folder,
                           std::error_code(errno, std::generic_category()).message(), kConsequence);
    }
    return std::nullopt;
}

} // namespace App
