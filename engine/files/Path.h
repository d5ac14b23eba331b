#pragma once
// Operations on path text: joining, and taking a path apart into directory, file name and extension.
//
// Paths are UTF-8 text with '/' as the only separator (this engine runs on POSIX systems); nothing here touches
// the file system. A path is rooted when it starts with '/'.
//
// The extension is everything from the last '.' of the file name on, so ".profile" has the extension
// ".profile" and an empty name without extension, and "a.tar.gz" has ".gz". A file name that ends in '.' has no
// extension.
//
// Thread: any thread.

#include <string>
#include <string_view>
#include <utility>

namespace Engine {

class Path {
public:
    // Joins two or more parts with one '/' between them. An empty part is skipped; a rooted part discards
    // everything before it ("a" + "/b" gives "/b").
    template <typename... Rest>
    static std::string Combine(std::string_view first, std::string_view second, Rest&&... rest) {
        if constexpr (sizeof...(rest) == 0) {
            return CombineTwo(first, second);
        } else {
            return Combine(CombineTwo(first, second), std::forward<Rest>(rest)...);
        }
    }

    // The part after the last '/' ("" when the path ends with '/').
    static std::string GetFileName(std::string_view path);
    // The file name without its extension.
    static std::string GetFileNameWithoutExtension(std::string_view path);
    // The extension with its dot (".json"), or "" when the file name has none.
    static std::string GetExtension(std::string_view path);
    // The path without its last part and without the separators before it: "a/b/c.txt" gives "a/b", "/c.txt"
    // gives "/". A path without a '/' and the root itself give "".
    static std::string GetDirectoryName(std::string_view path);
    // The path with its extension replaced; `extension` may be given with or without its dot. An empty
    // extension removes the extension and its dot.
    static std::string ChangeExtension(std::string_view path, std::string_view extension);

private:
    static std::string CombineTwo(std::string_view first, std::string_view second);
};

} // namespace Engine
