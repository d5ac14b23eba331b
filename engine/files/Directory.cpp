/*
 * Creates, deletes and lists directories through the std::filesystem overloads that report an
 * error code, then turns that code into the engine's own exception. Deleting and listing first
 * check with stat that the path is a directory, while creating checks afterwards. The check does
 * not replace the operation's own result, which is still examined.
 */
#include "engine/files/Directory.h"

#include "engine/files/Path.h"
#include "engine/files/SystemError.h"
#include "engine/files/Wildcard.h"

#include "runtime/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace Engine {

using Files::Detail::ThrowIoError;

namespace {

[[noreturn]] void ThrowFilesystemError(std::string_view action, const std::string& path, const std::error_code& error) {
    ThrowIoError(action, path, error.value());
}

void RequireDirectory(std::string_view action, const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // ENOTDIR here means that a parent in the path is not a directory, so the target cannot
        // exist either.
        if (errno == ENOENT || errno == ENOTDIR) {
            throw Runtime::IoError(fmt::format("Could not {} '{}': the directory does not exist.", action, path));
        }
        ThrowIoError(action, path, errno);
    }
    if (!S_ISDIR(info.st_mode)) {
        ThrowIoError(action, path, ENOTDIR);
    }
}

} // namespace

bool Directory::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void Directory::CreateDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        ThrowFilesystemError("create the directory", path, error);
    }
    // create_directories reports no error when the path exists as something else.
    if (!Exists(path)) {
        ThrowIoError("create the directory", path, EEXIST);
    }
}

void Directory::Delete(const std::string& path, bool recursive) {
    // Both remove and remove_all report no error for a missing path, so without this check
    // deleting nothing would look like success.
    RequireDirectory("delete the directory", path);
    std::error_code error;
    if (recursive) {
        std::filesystem::remove_all(path, error);
    } else {
        std::filesystem::remove(path, error);
    }
    if (error) {
        ThrowFilesystemError("delete the directory", path, error);
    }
}

std::vector<std::string> Directory::GetFiles(const std::string& path, std::string_view pattern, SearchOption option) {
    RequireDirectory("list the directory", path);
    std::vector<std::string> files;
    std::error_code error;
    const auto visit = [&](const std::filesystem::directory_entry& entry) {
        std::error_code statusError;
        // An entry whose status cannot be read, such as one removed during the listing, counts as
        // not regular and is skipped without failing the whole call.
        if (!entry.is_regular_file(statusError)) {
            return;
        }
        // Only the last name is matched, so "*.txt" also finds "sub/a.txt" below the path.
        if (Wildcard::Matches(pattern, entry.path().filename().native())) {
            const std::filesystem::path relative = entry.path().lexically_relative(path);
            files.push_back(Path::Combine(path, relative.native()));
        }
    };
    if (option == SearchOption::AllDirectories) {
        std::filesystem::recursive_directory_iterator it(path, error);
        // A failed increment sets the error and ends the loop; the check below then throws, so a
        // partial list is never returned.
        for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            visit(*it);
        }
    } else {
        std::filesystem::directory_iterator it(path, error);
        for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
            visit(*it);
        }
    }
    if (error) {
        ThrowFilesystemError("list the directory", path, error);
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace Engine
