/*
 * Builds, splits and matches path texts, mostly by plain string work that doesn't check whether a
 * path exists. The helpers for streaming assets go through AppendPathComponent and so share its
 * rule for absolute components. The pattern search first normalizes its pattern, then gathers
 * candidates below the content root by their last part, and keeps those whose parent folders fit
 * according to IsDirectoryInDirectoriesPattern.
 */
#include "framework/data/assets/PathUtils.h"

#include "engine/files/Directory.h"
#include "engine/files/Paths.h"
#include "engine/files/Wildcard.h"
#include "framework/runtime/CustomDebug.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr char kSeparator = '/';

// Empty pieces are dropped: "a//b\c" gives "a", "b" and "c". The pieces are views into the
// caller's text, which must outlive them.
std::vector<std::string_view> SplitAtSeparators(std::string_view path) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // After a trailing separator start equals the size; that last round finds an empty piece, adds
    // nothing and breaks.
    while (start <= path.size()) {
        const std::size_t end = path.find_first_of(PathUtils::PATH_SEPARATORS, start);
        const std::size_t stop = end == std::string_view::npos ? path.size() : end;
        if (stop > start) {
            pieces.push_back(path.substr(start, stop - start));
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return pieces;
}

std::string_view TrimSeparators(std::string_view text) {
    const std::size_t first = text.find_first_not_of(PathUtils::PATH_SEPARATORS);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(PathUtils::PATH_SEPARATORS);
    return text.substr(first, last - first + 1);
}

// Every directory below root, at any depth, in byte order of the paths (symbolic links not followed).
std::vector<std::string> DirectoriesBelow(const std::string& root) {
    std::vector<std::string> found;
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(root, error);
    // With the error code nothing is thrown for a missing root or an unreadable folder: the walk
    // just ends, and the directories found so far are kept.
    for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        // is_directory follows links, so a link to a directory needs the second test to be left
        // out.
        if (it->is_directory(typeError) && !it->is_symlink(typeError)) {
            found.push_back(it->path().string());
        }
    }
    // The iterator promises no order; sorting makes the first match the same on each run.
    std::sort(found.begin(), found.end());
    return found;
}

std::string_view LastPart(std::string_view path) {
    const std::size_t at = path.find_last_of(kSeparator);
    return at == std::string_view::npos ? path : path.substr(at + 1);
}

} // namespace

std::string PathUtils::GetDataRoot() {
    return Engine::Paths::streamingAssetsPath();
}

std::string PathUtils::GetStreamingAssetsFile(std::string_view fileName, std::string_view extension) {
    // A fileName starting with '/' replaces the streaming-assets directory: "/tmp/a" with
    // extension "csv" gives "/tmp/a.csv".
    std::string path = AppendPathComponent(Engine::Paths::streamingAssetsPath(), fileName);
    // AppendPathExtension adds the dot even for an empty extension, hence the test here.
    return extension.empty() ? path : AppendPathExtension(path, extension);
}

std::string PathUtils::GetStreamingAssetsCsv(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CSV_EXTENSION);
}

std::string PathUtils::GetStreamingAssetsPng(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, PNG_EXTENSION);
}

std::string PathUtils::GetStreamingAssetsCaf(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CAF_EXTENSION);
}

std::string PathUtils::AppendPathComponent(std::string_view path, std::string_view component) {
    if (path.empty()) {
        return std::string(component);
    }
    if (component.empty()) {
        return std::string(path);
    }
    if (component.front() == kSeparator) {
        return std::string(component);
    }
    std::string joined(path);
    if (joined.back() != kSeparator) {
        joined += kSeparator;
    }
    joined += component;
    return joined;
}

std::string PathUtils::AppendPathExtension(std::string_view path, std::string_view extension) {
    return std::string(path) + CHAR_DOT + std::string(extension);
}

std::string PathUtils::AppendWwwFilePrefix(std::string_view path) {
    if (path.find(WWW_FILE_PREFIX) != std::string_view::npos) {
        return std::string(path);
    }
    return WWW_FILE_PREFIX + std::string(path);
}

std::string PathUtils::AppendWwwJarPrefix(std::string_view path) {
    if (path.find(WWW_JAR_PREFIX) != std::string_view::npos) {
        return std::string(path);
    }
    return WWW_JAR_PREFIX + std::string(path);
}

std::string PathUtils::RemoveLastPathComponent(std::string_view path) {
    if (path.size() < 2) {
        return "";
    }
    // Starting at the second-to-last character passes over one trailing '/'. The size check above
    // keeps the unsigned subtraction from wrapping around.
    const std::size_t at = path.find_last_of(kSeparator, path.size() - 2);
    if (at == std::string_view::npos || at == 0) {
        return "";
    }
    return std::string(path.substr(0, at));
}

std::string PathUtils::RemovePathExtension(std::string_view path) {
    const std::size_t separator = path.find_last_of(kSeparator);
    const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
    // A dot counts from the second character of the name to its second-to-last one.
    if (path.size() >= nameStart + 3) {
        // The shortest name that passes the size check is like "a.b": in "x/a.b" nameStart is 2
        // and the dot is at 3, giving "x/a". In "v1.2/abc" the dot found is at 2, before nameStart
        // 5, so the path stays whole.
        const std::size_t dot = path.find_last_of(CHAR_DOT, path.size() - 2);
        if (dot != std::string_view::npos && dot > nameStart) {
            return std::string(path.substr(0, dot));
        }
    }
    return std::string(path);
}

std::string PathUtils::ShellString(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string PathUtils::ValidatePathSeparators(std::string_view path) {
    std::string joined;
    // Separators at both ends vanish with the empty pieces, so an absolute path comes out
    // relative: "/a\b/" gives "a/b".
    for (const std::string_view piece : SplitAtSeparators(path)) {
        if (!joined.empty()) {
            joined += kSeparator;
        }
        joined += piece;
    }
    return joined;
}

std::string PathUtils::FindPathByPattern(std::string_view pattern, PathPatternType type) {
    // TrimSeparators returns a view into the temporary string, so the copy has to be made within
    // this same statement.
    const std::string normalized(TrimSeparators(ValidatePathSeparators(pattern)));
    if (normalized.empty()) {
        return "";
    }
    if (type != PathPatternType::File && type != PathPatternType::Directory) {
        CustomDebug::LogWarning("Unknown path pattern type!");
        return "";
    }
    const std::string root = Engine::Paths::dataPath();
    // This view, like directoryPart below, points into normalized, which must stay unchanged while
    // they are in use.
    const std::string_view namePattern = LastPart(normalized);
    std::vector<std::string> matches;
    if (type == PathPatternType::Directory) {
        for (const std::string& directory : DirectoriesBelow(root)) {
            if (Engine::Wildcard::Matches(namePattern, LastPart(directory)) &&
                IsDirectoryInDirectoriesPattern(directory, normalized)) {
                matches.push_back(directory);
            }
        }
    } else {
        const std::size_t separator = normalized.find_last_of(kSeparator);
        const std::string_view directoryPart = separator == std::string::npos || separator == 0
                                                   ? std::string_view()
                                                   : std::string_view(normalized).substr(0, separator);
        if (Engine::Directory::Exists(root)) {
            for (const std::string& file :
                 Engine::Directory::GetFiles(root, namePattern, Engine::SearchOption::AllDirectories)) {
                const std::size_t at = file.find_last_of(kSeparator);
                const std::string_view fileDirectory = std::string_view(file).substr(0, at);
                if (IsDirectoryInDirectoriesPattern(fileDirectory, directoryPart)) {
                    matches.push_back(file);
                }
            }
        }
    }
    if (matches.empty()) {
        return "";
    }
    if (matches.size() > 1) {
        CustomDebug::LogWarning("Found multiple paths with pattern: " + normalized +
                                ". It may leads to inconsistent results!");
    }
    return matches.front();
}

// Compares whole folder names from the end backwards: "/data/Sounds/Music" fits "Sounds/Music",
// while "/data/MySounds/Music" fails at the second step. Folders further up are not looked at.
bool PathUtils::IsDirectoryInDirectoriesPattern(std::string_view directory, std::string_view pattern) {
    if (pattern.empty()) {
        return true;
    }
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = pattern.find(kSeparator, start);
        // Empty parts are kept here, unlike in SplitAtSeparators, so a pattern ending in '/'
        // matches no directory; FindPathByPattern passes normalized text.
        parts.push_back(pattern.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    std::string_view current = directory;
    // Without this, a trailing '/' would make the last folder name empty. A lone "/" is left for
    // the loop below to reject.
    while (!current.empty() && current.size() > 1 && current.back() == kSeparator) {
        current.remove_suffix(1);
    }
    for (std::size_t i = parts.size(); i > 0; --i) {
        // The directory has run out of folders while pattern parts remain.
        if (current.empty() || current == "/") {
            return false;
        }
        const std::size_t at = current.find_last_of(kSeparator);
        const std::string_view name = at == std::string_view::npos ? current : current.substr(at + 1);
        if (name != parts[i - 1]) {
            return false;
        }
        current = at == std::string_view::npos ? std::string_view() : current.substr(0, at);
    }
    return true;
}
