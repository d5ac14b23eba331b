#pragma once
// Directory operations on paths given as UTF-8 text. Errors are Runtime::IoError with the path and the reason.
//
// Thread: any thread.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Which directories a listing covers.
enum class SearchOption {
    TopDirectoryOnly, // the directory itself
    AllDirectories,   // the directory and every directory below it (symbolic links to directories not followed)
};

class Directory {
public:
    // True when `path` names an existing directory (following symbolic links).
    static bool Exists(const std::string& path);

    // Creates the directory and every missing parent; an existing directory is fine. A file in the way is an
    // IoError.
    static void CreateDirectory(const std::string& path);

    // Deletes the directory. Without `recursive` it must be empty. A missing directory is an IoError.
    static void Delete(const std::string& path, bool recursive = false);

    // The files (not directories) whose names match `pattern` (see Wildcard), as `path` joined with the path
    // below it, sorted by byte order so the result does not depend on the file system. A missing directory is
    // an IoError.
    static std::vector<std::string> GetFiles(const std::string& path, std::string_view pattern = "*",
                                             SearchOption option = SearchOption::TopDirectoryOnly);
};

} // namespace Engine
